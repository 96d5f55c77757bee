# Leaving an other receivable's empty IČO opens the partner picker; cancelled, it leaves the document without a partner,
# does not come back when the field is left empty again, and the save takes the document so.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz"
open Poh2
press "Nový zápis"
type "Druh" OV
key Return
pass "IČO"
expect window "Vyhledejte firmu:"
# It lists the partners with their bank accounts.
expect list "Název" "Číslo účtu"
  "Alfa s.r.o." ""
press "Storno"
expect "IČO" ""
pass "IČO"
expect focus kdo
type kcs 500
choose "Forma úhrady" "Převodní příkaz"
type "Splatnost" 24.3.2026
press "Uložení zápisu"
expect table poh2 doklad ico kcs
  26400001 "" 500.00

# Chosen there, the partner brings a due date by the payment form's days.
press "Nový zápis"
type "Druh" OV
key Return
pass "IČO"
expect window "Vyhledejte firmu:"
press "OK"
expect "IČO" 25063677
expect "Dlužník" "Alfa s.r.o."
expect "Splatnost" 24.03.2026
press "Obnovení původního stavu"

# A payable the same.
open Zav2
press "Nový zápis"
type "Druh" OP
key Return
pass "IČO"
expect window "Vyhledejte firmu:"
press "Storno"
press "Obnovení původního stavu"

# An activity that the list lacks is kept as typed.
given cisakt aktivita=A1 popisakt="Provoz"
open Poh2
press "Nový zápis"
type "Druh" OV
type "IČO" 25063677
type "Aktivita" XYZ
expect window "Vyhledejte aktivitu:"
press "Storno"
type kcs 700
press "Uložení zápisu"
expect table poh2 doklad aktivita kcs
  26400001 "" 500.00
  26400002 XYZ 700.00
