# A tax typed on a recurring card starts no recomputation; the computed one replaces it the next time the card is
# recomputed: on leaving a base, unchanged too, and before every save.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz"
given zav4 evidcis=L001 druh=FP nazev="Leasing" ico=45274649 firma="Beta a.s." ex=D1 narok=1 foruhr="Převodní příkaz" variabil=1
open Zav4
press "Oprava zápisu"
page "Karta"
type splatka22 1000
expect dan22 "210,00"
expect splatka "1 210,00"
type dan22 211
expect splatka "1 210,00"
expect splatkauhr "1 210,00"
pass splatka22
expect dan22 "210,00"
type dan22 211
type splatkazal 10
expect dan22 "210,00"
expect splatkauhr "1 200,00"
type dan22 211
press "Uložení zápisu"
expect table zav4 splatka22 dan22 splatka splatkazal splatkauhr
  1000.00 210.00 1210.00 10.00 1200.00
