# Receivables of a closed period that came posted into the current journal, as a package brings them, beside one that
# the archive posted into its own journal under the same id: the archive window shows each one's own posting, saving
# one moves its posting into the archive's journal and deleting one takes its posting from where it is, and the other
# document's posting stays as it was.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz" splatdnu=14
given poh2 doklad=OV24 druh=OV datum=10.11.2025 pripad=10.11.2025 splatnost=20.11.2025 foruhr="Převodní příkaz" kcs=200 stara=ano
menu "Pohledávky" "Archiv" "Evidence ostatních pohledávek"
press "Oprava zápisu"
type kcs 250
press "Uložení zápisu"
press "Zavření evidence"

open Poh2
press "Nový zápis"
type "Druh" OV
type "IČO" 25063677
type kcs 1000
press "Uložení zápisu"
press "Nový zápis"
type "Druh" OV
type "IČO" 25063677
type kcs 2000
press "Uložení zápisu"
press "Zavření evidence"
change poh2 stara=ne set stara=ano
expect table uct2rc kcs
  250.00
expect table uct2r kcs
  1000.00
  2000.00

menu "Pohledávky" "Archiv" "Evidence ostatních pohledávek"
row 2
page "Zaúčtování"
expect list "Kč"
  "1 000,00"
press "Oprava zápisu"
page "Doklad"
type kcs 1100
press "Uložení zápisu"
expect table uct2rc kcs
  250.00
  1100.00
expect table uct2r kcs
  2000.00

page "Přehled"
row 3
press "Vymazání zápisu"
answer "Opravdu" Ano
expect table uct2r kcs
expect table uct2rc kcs
  250.00
  1100.00
