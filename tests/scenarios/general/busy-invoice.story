# A general document cannot pay an invoice that another workstation is editing; the user tries again later.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=260030 variabil=260030 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 splatnost=15.3.2026
  kcs dan
  100 21
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
type "Variab.symbol" 260030
page "Položky"
row 1
type md 325000
type d 311000

workstation 2
open Poh1
press "Oprava faktury"

workstation 1
press "Uložení zápisu"
expect message "Záznam Evidence vydaných faktur právě někdo mění."
expect table uct5 doklad
expect "Celkem Kč" "121,00"

workstation 2
press "Obnovení původního stavu"

workstation 1
press "Uložení zápisu"
expect table poh1 doklad zaplkcs
  260030 121.00
