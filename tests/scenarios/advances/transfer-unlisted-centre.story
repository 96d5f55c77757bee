# Advance invoices arrive from a package as the other installation saved them: one of a centre that this company does
# not list comes with it beside its neighbour, though the advance invoice's window here would refuse it; its customer,
# unknown here, is added.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given cisstred stred=QQ nazev="Montáže" censkup=0
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
type "Středisko" QQ
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na montáž"
type kcs 10000
press "Uložení zápisu"
page "Přehled"
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na materiál"
type kcs 5000
press "Uložení zápisu"
given file $TMP/vydane/obsah.txt
  Zálohy
page "Přehled"
press "Uložení do souboru"
file $TMP/vydane
expect message "Počet uložených záznamů: 2"

company
open Poh3
press "Přihrání ze souboru"
file $TMP/vydane
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh3 doklad stred kcs
  26200001 QQ 12100.00
  26200002 ""  6050.00
expect table cisico ico censkup
  25063677 1
