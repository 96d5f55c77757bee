# The journal's archive window: who may correct a journal document by its age, with the journal's words, at the
# edit's start and at its save once the working date moved on; and the required fields at its save.
given uct2c doklad=A1 druh=UD obdobi=03 datum=9.3.2026 datpripad=9.3.2026 obsah=Poštovné kcs=34.50
given uct2rc md=518000 d=211000 text=Známky kcs=34.50
given uct2c doklad=A2 druh=UD obdobi=02 datum=15.2.2026 datpripad=15.2.2026 obsah=Nájem kcs=1000
given uct2rc md=518000 d=321000 text=Nájem kcs=1000
user ucetni50 10 Uct=50
menu "Účetnictví" "Archiv" "Účetní deník"
sort "Č.dokladu"
row 1
expect current "Č.dokladu" A1
press "Oprava dokladu"
expect window "Oprava"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
user ucetni55 10 Uct=55
menu "Účetnictví" "Archiv" "Účetní deník"
sort "Č.dokladu"
row 2
expect current "Č.dokladu" A2
press "Oprava dokladu"
expect window "Oprava"
expect message "Vaše přístupová práva povolují opravovat pouze zápisy z aktuálního měsíce."

# Begun in its month, the correction is refused at its save once the working date is in the next month.
date 31.3.2026
row 1
press "Oprava dokladu"
page "Doklad"
type "Obsah dokladu" "Poštovné B"
date 1.4.2026
press "Uložení zápisu"
screenshot journal-save-age
expect window "Oprava"
expect message "Vaše přístupová práva povolují opravovat pouze zápisy z aktuálního měsíce."
expect "Obsah dokladu" "Poštovné B"
expect table uct2c doklad obsah
  A1 Poštovné
  A2 Nájem
press "Obnovení původního stavu"

# The required fields, each told in the table's order, titled with the journal.
user spravce2 60 Uct=60
menu "Účetnictví" "Archiv" "Účetní deník"
press "Nový doklad"
press "Uložení zápisu"
screenshot journal-required
expect window "Účetní deník"
expect message "Číslo dokladu musí být vyplněno!"
expect message "Účetní období musí být vyplněno!"
expect message "Datum účetního případu nemůže být prázdné!"
expect focus "Číslo dokladu"
