# A set-off paired by the run pays what it says: saved again with another amount it withdraws the payment that the
# run wrote and pays the new amount; saved unpaired it withdraws it, and the next run pairs it anew.
given cisico ico=45274649 nazev="Beta a.s."
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=10 mena=CZK kurz=1 castka=400 kcs=400 pmena=CZK pcastka=400
menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 zaplkcs zaplaceno
  400.00 ne
expect table zav1p zaplzpusob zapldoklad zaplkcs
  Zápočet Z-1 400.00

open Zap1
row 1
press "Oprava zápisu"
type "Částka Kč" 300
press "Uložení zápisu"
expect table zav1 zaplkcs zaplaceno
  300.00 ne
expect table zav1p zaplzpusob zapldoklad zaplkcs
  Zápočet Z-1 300.00
expect table zapoc1 kcs sparovano sparevid spardoklad
  300.00 ano FAK FP2600001

press "Oprava zápisu"
untick "Spárováno"
press "Uložení zápisu"
expect table zav1 zaplkcs zaplaceno
  0.00 ne
expect table zav1p zapldoklad
expect table zapoc1 kcs sparovano id_plat
  300.00 ne 0

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 zaplkcs zaplaceno
  300.00 ne
expect table zav1p zaplzpusob zapldoklad zaplkcs
  Zápočet Z-1 300.00
expect table zapoc1 sparovano spardoklad
  ano FP2600001
