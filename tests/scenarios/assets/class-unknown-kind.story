# A kind of another group, its picker cancelled, stays in the class as typed; the save refuses it in the words of the
# kinds, and the picker does not come back.
open MajTri
press "Nový zápis"
type trida 24
type nazev "Výpočetní technika"
type odpdr FV1
expect window "Vyhledejte druh dokladu:"
press "Storno"
expect odpdr FV1
pass odpdr
press "Uložení zápisu"
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
expect odpdr FV1
expect table majtri trida=24 nazev
type odpdr ODP
press "Uložení zápisu"
expect table majtri trida=24 nazev odpdr
  "Výpočetní technika" ODP
