# A general document pays an instalment of a recurring receivable, picked in the register's own window.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz"
given poh4 evidcis=N001 druh=OV nazev="Nájem kanceláře" ico=25063677 firma="Alfa s.r.o." ex=D1 foruhr="Převodní příkaz" variabil=501 prvsplatka=1.1.2026 perioda=měsíc pocsplatek=2 splatka22=5000 dan22=1050 splatka=6050 splatkauhr=6050
given poh4s datum=1.1.2026 zaklad22=5000 dan22=1050 splatka=6050 kuhrade=6050
given poh4s datum=1.2.2026 zaklad22=5000 dan22=1050 splatka=6050 kuhrade=6050
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
choose "P/V/N" P
type "Uskut.zd.pl." 10.03.2026
press "OPA.."
expect window "Vyhledejte variabilní symbol"
expect list "Variab.s." "Evid.číslo" "Nájemce/dlužník" "K úhradě"
  501 N001 "Alfa s.r.o." "6 050,00"
press "OK"
expect "Celkem Kč" "6 050,00"
page "Položky"
row 1
type md 221000
type d 315000
press "Uložení zápisu"
expect table poh4 zaplkcs zaplsplat
  6050.00 1
expect table poh4s datum zaplaceno
  1.1.2026 ano
  1.2.2026 ne
expect table poh4p zaplzpusob zaplkcs
  VÚD 6050.00
open Poh4
page "Splátky"
expect list "Datum" "Splátka" "Zapl"
  01.01.2026 "6 050,00" ano
  01.02.2026 "6 050,00" ne
screenshot recurring-receivable-instalments
page "Platby"
screenshot recurring-receivable-payments

# By hand: a second instalment ticked paid, its base and its tax changed, each added up as typed, and a new
# instalment that only adds up its amounts; a payment typed in.
press "Oprava zápisu"
page "Splátky"
row 2
tick "Zapl"
type zaklad22 4000
expect current "Splátka" "5 050,00"
type dan22 840
expect current "Splátka" "4 840,00"
press "Nový řádek"
type "Datum" 1.3.2026
type zaklad22 500
expect current "Splátka" "500,00"
press "Vymazání řádku"
page "Karta"
expect "Zaplaceno" 2
page "Platby"
press "Nový řádek"
type "Datum" 10.3.2026
type "Zaplaceno Kč" 100
expect "Celkem zaplaceno:" "6 150,00"
press "Nový řádek"
type "Datum" 10.3.2026
type "Zaplaceno Kč" 50
press "Vymazání řádku"
expect "Celkem zaplaceno:" "6 150,00"
press "Uložení zápisu"
expect table poh4 zaplkcs zaplsplat
  6150.00 2
expect table poh4s datum zaklad22 dan22 splatka zaplaceno
  1.1.2026 5000.00 1050.00 6050.00 ano
  1.2.2026 4000.00 840.00 4840.00 ano
expect table poh4p zaplzpusob zaplkcs
  VÚD 6050.00
  "" 100.00
