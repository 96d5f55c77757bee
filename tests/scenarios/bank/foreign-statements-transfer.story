# Foreign-currency statement entries travel to another company with their postings; where the package lacks the
# journal, each is posted anew there and no journal document of the receiving company is touched.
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
type "Zaplaceno" 10.3.2026
choose "Měna" EUR
type "Částka" 100
press "Uložení zápisu"
page "Přehled"
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 1"

company
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=25 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
open Banka_z
press "Nový zápis"
choose "Účet" E
choose "P/V" V
type "Druh" BV
type "Č.výpisu" 1
type "IČO" 25063677
type "Zaplaceno" 10.3.2026
choose "Měna" EUR
type "Částka" 10
press "Uložení zápisu"
page "Přehled"
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table banka_z doklad pv kcs
  1 V  260.00
  7 P 2400.00
expect table uct2r md d kcs
  548000 221000  260.00
  221000 648000 2400.00

# Without its journal the package's entry is posted anew; the entry already here keeps its own posting.
spoil file $TMP/uct2.DBF away
spoil file $TMP/uct2r.DBF away
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
answer "Chcete pokračovat v importu?" Ano
expect message "Import souborů byl dokončený."
expect table banka_z doklad pv kcs
  1 V  260.00
  7 P 2400.00
  7 P 2400.00
expect table uct2r md d kcs
  548000 221000  260.00
  221000 648000 2400.00
  221000 648000 2400.00
