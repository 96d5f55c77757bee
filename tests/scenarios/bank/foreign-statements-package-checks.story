# An incoming foreign-currency statement entry passes the checks of a typed one: its own account is one of this
# company's, and its rate is a rate. A refused entry is named by its number, and keeps the whole package out.
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set vnakup=24 vprodej=26
given table-file $TMP/banka_z.DBF banka_z
  id uct doklad datum     pv druh ico      zaplaceno mena kurz castka kcs
  1  E   5      10.3.2026 P  BP   25063677 10.3.2026 EUR  24   100    2400
  2  X   7      10.3.2026 P  BP   25063677 10.3.2026 EUR  24   100    2400
  3  E   8      10.3.2026 P  BP   25063677 10.3.2026 EUR  -24  100    -2400
open Banka_z
page "Přehled"
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
answer "Chcete pokračovat v importu?" Ano
expect message "Doklad 7, 10.03.2026, P, 100,00, EUR: Bankovní účet nebyl nalezen v Seznamu bankovních účtů.\nDoklad 8, 10.03.2026, P, 100,00, EUR: Kurz nemůže být záporný!"
expect message "Import souborů nebyl úspěšný."
expect table banka_z doklad

# The crowns are those of the bank's statement, which need not be the amount at the rate: they are taken as they came.
given table-file $TMP/banka_z.DBF banka_z
  id uct doklad datum     pv druh ico      zaplaceno mena kurz castka kcs
  1  E   5      10.3.2026 P  BP   25063677 10.3.2026 EUR  24   100    2410
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
answer "Chcete pokračovat v importu?" Ano
expect message "Import souborů byl dokončený."
expect table banka_z doklad uct kurz castka kcs
  5 E 24.000 100.00 2410.00

# A rate typed below zero is refused as the package's is.
press "Nový zápis"
choose "Účet" E
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 9
type "IČO" 25063677
type "Zaplaceno" 10.3.2026
choose "Měna" EUR
type "Částka" 100
type "Kurz" -24
answer "Přejete si přepočítat částku Kč?" Ano
press "Uložení zápisu"
expect message "Kurz nemůže být záporný!"
type "Kurz" 24
answer "Přejete si přepočítat částku Kč?" Ano
press "Uložení zápisu"
expect table banka_z doklad kurz kcs
  5 24.000 2410.00
  9 24.000 2400.00
