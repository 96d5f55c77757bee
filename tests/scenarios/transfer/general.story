# A general document that pays an invoice moves with or without its journal into a company whose ids are taken.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=260010 variabil=260010 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 splatnost=15.3.2026 predmet=Montáž
  kcs dan
  1000 21
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
type "Variab.symbol" 260010
page "Položky"
row 1
type md 325000
type d 311000
press "Uložení zápisu"
given file $TMP/general/obsah.txt
  Doklady
given file $TMP/unposted/obsah.txt
  Doklady
page "Přehled"
press "Uložení do souboru"
file $TMP/general
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/unposted
expect message "Počet uložených záznamů: 1"
spoil file $TMP/unposted/uct2.DBF away
spoil file $TMP/unposted/uct2r.DBF away

# Here the same invoice is open, an unposted document holds the ids, and a cash receipt the journal's.
company
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=260010 variabil=260010 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 splatnost=15.3.2026 predmet=Montáž
  kcs dan
  1000 21
given uct5 doklad=N1 druh=X pv=N datum=9.3.2026 uskut=9.3.2026 obsah=Nájem kcs=800 zaklad0=800
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type "Účel platby" "Tržba"
type zakladosv 500
press "Uložení zápisu"
expect table uct2 id doklad kcs
  1 P2600001 500.00

# Without the journal's files the document comes unposted, and is posted here anew.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Přihrání ze souboru"
file $TMP/unposted
answer "Přejete si provést import souborů?" Ano
answer "nepovinný(é) soubor(y): uct2.DBF, uct2r.DBF! Chcete pokračovat v importu?" Ano
expect message "Import souborů byl dokončený."
expect table uct5 doklad kcs id_denik
  N1          800.00 0
  X2600001   1210.00 2
expect table uct2 id doklad kcs
  1 P2600001  500.00
  2 X2600001 1210.00
expect table poh1 doklad zaplkcs
  260010 1210.00

# Saved again, the document rewrites its own journal document and leaves the receipt's alone.
row 2
press "Oprava dokladu"
type "Předmět" "Úhrada faktury 260010"
press "Uložení zápisu"
expect table uct2 doklad kcs
  P2600001  500.00
  X2600001 1210.00

# Replacing the register takes the package's journal document, and the invoice stays paid once.
setting nVrkPrihrej3 13
press "Přihrání ze souboru"
file $TMP/general
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table uct5 doklad kcs
  X2600001 1210.00
expect table uct2 doklad kcs
  P2600001  500.00
  X2600001 1210.00
expect table uct2r md d kcs
  211000 602000  500.00
  325000 311000 1210.00
expect table poh1 doklad zaplkcs zaplaceno
  260010 1210.00 ano
expect table poh1p zapldoklad zaplkcs
  X2600001 1210.00
