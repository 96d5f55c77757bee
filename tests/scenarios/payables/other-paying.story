# An other receivable and an other payable are posted, paid in part by bank and in full by cash, and unpaired again.
# They are posted into the periods of their own settings, not into those of the invoices.
setting lVrkAutoObdobi ne
setting cVrkObdOstPoh 05
setting cVrkObdOstZav 06
include other-debts.steps
expect table uct2 obdobi zdroj
  05 "Ostatní pohledávky"
  06 "Ostatní závazky"
expect table poh2 doklad variabil ico kdo foruhr splatnost kcs
  26400001 26400001 25063677 "Alfa s.r.o." "Převodní příkaz" 24.3.2026 1000.00
expect table zav2 doklad variabil iban splatnost kcs
  OP2600001 7001 CZ6508000000192000145399 24.3.2026 2000.00
expect table uct2r md d kcs
  315000 648000 1000.00
  548000 325000 2000.00
expect table cisico ico=25063677 kredityp
  -1000.00

# The bank pays part of the receivable, found by its symbol.
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26400001
expect "Částka" "1 000,00"
type "Částka" 400
press "Uložení zápisu"
expect table poh2 zaplkcs zaplaceno dplatby
  400.00 ne 10.3.2026

# The cash book pays the rest, picked in the register's own window.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "OST.."
expect window "Vyhledejte variabilní symbol:"
expect list "Variab.s." "Doklad" "Zbývá Kč"
  26400001 26400001 "600,00"
screenshot other-receivable-picker
press "OK"
expect "Celkem Kč" "600,00"
press "Uložení zápisu"
expect table poh2 zaplkcs zaplaceno
  1000.00 ano
expect table poh2p zaplzpusob zapldoklad zaplkcs
  Banka 1 400.00
  Pokladna P2600001 600.00

# The payments page lists both; a payment that a money document wrote is not the register's to change.
page "OST.POH."
page "Platby"
expect list "Způsob" "Doklad" "Zaplaceno Kč"
  Banka 1 "400,00"
  Pokladna P2600001 "600,00"
screenshot other-receivable-payments
press "Oprava zápisu"
row 1 "Způsob"
expect disabled "Způsob" "Doklad" "Zaplaceno Kč"
press "Vymazání řádku"
expect message "Tuto platbu zapsal doklad 1"
press "Obnovení původního stavu"

# Unpaired, the cash receipt pays nothing any more.
page "Pokladní deník"
press "Oprava dokladu"
untick "Spárováno"
type "Druh" PP
press "Uložení zápisu"
expect table poh2 zaplkcs zaplaceno
  400.00 ne

# The payable is paid by the bank's expenditure, picked with the unpaid only.
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Zaplaceno" 10.3.2026
right-click "OST.."
expect list "Variab.s." "Věřitel" "Zbývá Kč"
  7001 "Beta a.s." "2 000,00"
press "OK"
type "Částka" 500
press "Uložení zápisu"
expect table zav2 zaplkcs zaplaceno
  500.00 ne
page "OST.ZAV."
page "Přehled"
expect list "Doklad" "Zbývá" "Zapl"
  OP2600001 "1 500,00" ne

# A general document settles the rest of the payable.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
choose "P/V/N" V
type "Uskut.zd.pl." 10.03.2026
press "OST.."
press "OK"
expect "s dokladem" OP2600001
expect "Celkem Kč" "1 500,00"
page "Položky"
row 1
type md 325000
type d 365000
press "Uložení zápisu"
expect table zav2 zaplkcs zaplaceno
  2000.00 ano
expect table zav2p zaplzpusob zapldoklad zaplkcs
  Banka 1 500.00
  VÚD X2600001 1500.00
