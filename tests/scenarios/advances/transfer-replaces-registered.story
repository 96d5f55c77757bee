# A package that carries a newer version of an issued advance invoice replaces the one here when the options say so,
# though that one is neither cancelled nor free of its registered sale, and its window would refuse to delete it.
include advance.steps
given file $TMP/vydane/obsah.txt
  Zálohy
page "Přehled"
press "Uložení do souboru"
file $TMP/vydane
expect message "Počet uložených záznamů: 1"

company
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na projekt"
type kcs 2000
press "Uložení zápisu"
change poh3 doklad=26200001 set eet=ano id_eet=7
setting nVrkPrihrej17 12
page "Přehled"
press "Vymazání faktury"
expect message "Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!"
press "Přihrání ze souboru"
file $TMP/vydane
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh3 doklad kcs
  26200001 12100.00
expect table poh3r nazev kcs
  "Záloha na stavební práce" 10000.00
