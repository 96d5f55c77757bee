# A real bank's statement in the year it was written: what pays an invoice is paired and posted, what pays nothing
# waits unposted until the bookkeeper says where it goes, and she sees where each entry goes before she saves.
needs samples
date 5.5.2017
setting cVrkRok 2017
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=17100001 variabil=1701827 druh=FV datum=20.4.2017 splatnost=4.5.2017 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  3089 0
given invoice doklad=17100002 variabil=555 druh=FV datum=20.4.2017 splatnost=4.5.2017 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  908 0
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $SAMPLES/bank/fio-year.gpc
press "Další >"

# A receipt whose symbol one invoice has is paired, and goes against the customers' account.
row 21 "Variab.s."
expect current "Variab.s." 1701827
expect current "Doklad" 17100001
expect current "Zaúčtovat" ano
expect current "MD" 221000
expect current "D" 311000

# An expense that pays nothing is not posted until the bookkeeper decides; a fee gets the kind of fees.
row 3 "Variab.s."
expect current "Firma" "Poplatek za výběr a"
expect current "Druh" BV
expect current "Zaúčtovat" ne
expect current "MD" ""
expect enabled "Vybrat doklad…"
type "Druh" XYZ
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
type "Druh" BPL
expect current "Zaúčtovat" ano
expect current "MD" 568000
expect current "D" 221000

# Another symbol searches again: the customer had paid the second invoice under a wrong one.
row 22 "Variab.s."
expect current "Variab.s." 1701818
expect current "Doklad" ""
type "Variab.s." 555
row 22 "Variab.s."
expect current "Doklad" 17100002
expect current "D" 311000

# An unpaired receipt may pay any unpaid invoice, chosen from the list.
row 1 "Variab.s."
press "Vybrat doklad…"
expect window "Neuhrazené doklady"
press "Storno"
screenshot import-pairing-decided
press "Uložit"
expect message "Počet uložených položek výpisu: 35" "Nezaúčtovaných položek: 32."

expect table poh1 doklad zaplkcs zaplaceno
  17100001 3089.00 ano
  17100002 908.00 ano
expect table banka druh=BPL kcs id_denik
  60.00 1
expect table uct2r md d kcs
  568000 221000 60.00
  221000 311000 3089.00
  221000 311000 908.00

# Later she gives another fee its kind in the register of statements, and its save posts it.
row 4 "Částka Kč"
expect current "Částka Kč" "9,00"
press "Oprava zápisu"
type "Druh" BPL
press "Uložení zápisu"
expect table uct2r md d kcs
  568000 221000   60.00
  221000 311000 3089.00
  221000 311000  908.00
  568000 221000    9.00
