# An incoming foreign-currency statement entry keeps its date, or takes the working date where the company's setting
# says so; one that is posted on arrival is filed under the month of its date, or under the period of bank postings
# when it was given the working date. One whose journal document came with the package keeps it, dated anew or not.
date 5.2.2026
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
open Banka_z
press "Nový zápis"
choose "Účet" E
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 7
type "IČO" 25063677
type "Zaplaceno" 5.2.2026
choose "Měna" EUR
type "Částka" 100
press "Uložení zápisu"
expect table uct2 obdobi
  02
given file $TMP/s-deníkem/balík.txt
  Výpisy s deníkem
given file $TMP/bez-deníku/balík.txt
  Výpisy bez deníku
page "Přehled"
press "Uložení do souboru"
file $TMP/s-deníkem
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/bez-deníku
expect message "Počet uložených záznamů: 1"
spoil file $TMP/bez-deníku/uct2.DBF away
spoil file $TMP/bez-deníku/uct2r.DBF away

date 10.3.2026
company
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
given cisico ico=25063677 nazev="Alfa s.r.o."
setting lVrkAutoObdobi ne
setting cVrkObdBanka 12
open Banka_z
press "Přihrání ze souboru"
file $TMP/bez-deníku
answer "Přejete si provést import souborů?" Ano
answer "Chcete pokračovat v importu?" Ano
expect message "Import souborů byl dokončený."
expect table banka_z datum
  5.2.2026
expect table uct2 datum obdobi
  5.2.2026 02

setting nVrkPrihrDatum 1
press "Přihrání ze souboru"
file $TMP/bez-deníku
answer "Přejete si provést import souborů?" Ano
answer "Chcete pokračovat v importu?" Ano
expect message "Import souborů byl dokončený."
# What the last import chose to do with postings, as it is stored, decides nothing: the register takes them.
setting nVrkNulujUct 1
press "Přihrání ze souboru"
file $TMP/s-deníkem
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table banka_z datum
   5.2.2026
  10.3.2026
  10.3.2026
expect table uct2 datum obdobi
   5.2.2026 02
  10.3.2026 12
   5.2.2026 02

# The foreign-currency cash book takes the postings as its own import options say; a document posted on arrival is
# posted as a save posts it, and one dated anew keeps the journal document that came with it.
date 5.2.2026
company
change kurzy mena=EUR set vnakup=24 vprodej=26
change cisdokl druh=VP set d=602000
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 100
press "Uložení zápisu"
# The sender's correction of the line tells its own journal document where it arrives.
press "Oprava dokladu"
page "Zaúčtování"
row 1
type text "Od odesílatele"
press "Uložení zápisu"
page "Přehled"
given file $TMP/pokladna/balík.txt
  Valutová pokladna
press "Uložení do souboru"
file $TMP/pokladna
expect message "Počet uložených záznamů: 1"

date 10.3.2026
company
change cisdokl druh=VP set d=602000
setting nVrkPrihrej10 10
open Poklad_z
press "Přihrání ze souboru"
file $TMP/pokladna
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad_z datum
  5.2.2026
expect table uct2r text
  "Příjem do valutové pokladny"

company
change cisdokl druh=VP set d=602000
setting nVrkPrihrDatum 1
open Poklad_z
press "Přihrání ze souboru"
file $TMP/pokladna
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad_z datum
  10.3.2026
expect table uct2r text
  "Od odesílatele"
