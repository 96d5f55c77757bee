# A copy and a credit note of a price-list invoice, each posted with its own journal lines.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano ulice="Dlouhá 5" misto=Brno splatdnu=14
given cenik typ=6 oznaceni=HOD nazevz="Hodina práce" mjp=hod dph=21 cenapj=450 predkd=602000
open Poh1
press "Nová faktura"
choose "jednoduchá ceníková (z Pohledávek)"
press "OK"
type icoodb 25063677
page "Řádky"
key Ctrl+R
type "Označení" HOD
type "Počet" 4
key Ctrl+T
keys "Doprava"
type kcs 200
press "Uložení zápisu"
expect table uct2r md d kcs
  311000 602000 1800.00
  311000 602000  200.00
  311000 343021  420.00

# The copy takes the working date and the due date from it, and the present price.
date 20.03.2026
change cenik oznaceni=HOD set cenapj=500
press "Kopie zápisu"
expect doklad 26100002
expect "Vystavena" 20.03.2026
expect "Splatnost" 03.04.2026
page "Řádky"
expect list "Označení" "Počet" "Kč bez DPH"
  HOD 4,0000 "2 000,00"
  ""  1,0000   "200,00"
expect "K úhradě" "2 662,00"
press "Uložení zápisu"
expect table poh1 doklad=26100002 typfa kcs dobropis splatnost
  16 2662.00 ne 03.04.2026
expect table uct2r id_hlava=2 md d kcs
  311000 602000 2000.00
  311000 602000  200.00
  311000 343021  462.00

# A credit note of the first invoice turns every row round at the present price, and names the original.
page "Přehled"
row 1
press "Opravný doklad."
expect doklad 26100003
page "Řádky"
expect list "Označení" "Počet" "Kč bez DPH"
  HOD -4,0000 "-2 000,00"
  ""  -1,0000   "-200,00"
expect "K úhradě" "-2 662,00"
press "Uložení zápisu"
answer "Doplnit datum zaslání" Ano
expect table poh1 doklad=26100003 dobropis dobrdat kcs zaklad22 dan22
  ano 20.03.2026 -2662.00 -2200.00 -462.00
expect table poh1r id_hlava=3 material typceny pocet cena kcs
  HOD C  -4 500 -2000
  ""  "" -1 200 -200
expect table uct2r id_hlava=3 md d kcs
  311000 602000 -2000.00
  311000 602000  -200.00
  311000 343021  -462.00
# The note's two lines end as a Windows text does.
expect table poh1 doklad=26100003 poznamka
  "Evidenční číslo původního dokladu: 26100001\r\nDůvod opravy:"
page "Faktura"
expect shown "Evidenční číslo původního dokladu: 26100001"
