# A save tells every fault at once and starts only without any; a payable without a variable symbol is saved only when
# the user says so.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz"

# A picker whose list is empty hands nothing back, by OK as by Storno.
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Variab.symbol" 999
press "OST.."
expect window "Vyhledejte variabilní symbol:"
press "OK"
expect "Variab.symbol" 999
expect "s dokladem" ""
press "OST.."
press "Storno"
expect "Variab.symbol" 999
press "Obnovení původního stavu"

# The case date is refused empty as soon as it is left, in the words of the window.
open Poh2
press "Nový zápis"
type pripad ""
expect message "Datum Účetního případu nemůže být prázdné!"
expect focus pripad
type pripad 10.3.2026
press "Uložení zápisu"
expect message "Druh dokladu nemůže být prázdný!"
expect message "Číslo dokladu musí být vyplněno!"
expect message "Forma úhrady musí být vyplněna!"
expect message "Datum splatnosti pohledávky nemůže být prázdné!"
expect focus "Druh"
screenshot other-receivable-checks

# A case date outside the processed year is only told of.
type "Druh" OV
expect "Doklad" 26400001
type kdo "Jan Novák"
press Storno
type kcs 250
choose foruhr "Převodní příkaz"
type splatnost 31.3.2026
type pripad 31.12.2025
press "Uložení zápisu"
expect message "Rok účetního případu neodpovídá zpracovávanému roku!"
expect table poh2 doklad variabil kdo kcs pripad
  26400001 26400001 "Jan Novák" 250.00 31.12.2025

open Zav2
press "Nový zápis"
type "Druh" OP
type "IČO" 45274649
expect foruhr "Převodní příkaz"
expect splatnost 24.03.2026
type kcs 800
press "Uložení zápisu"
expect message "Datum účetního případu nemůže být prázdné!"
type pripad 10.3.2026
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol" Ne
expect focus variabil
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol" Ano
expect table zav2 doklad variabil kcs
  OP2600001 "" 800.00

# The next new payable proposes the kind of the last one.
press "Nový zápis"
expect "Druh" OP
expect "Doklad" OP2600002
press "Obnovení původního stavu"

# A copy is a new, unpaid and unposted payable of today, numbered from its kind's series.
given zav2p zapldatum=9.3.2026 zaplkcs=800
change zav2 doklad=OP2600001 set zaplkcs=800 zaplaceno=ano
press "Zavření evidence"
open Zav2
press "Kopie zápisu"
expect focus variabil
type variabil 8002
type pripad 10.3.2026
type splatnost 20.3.2026
press "Uložení zápisu"
expect table zav2 doklad variabil kcs zaplkcs zaplaceno
  OP2600001 "" 800.00 800.00 ano
  OP2600002 8002 800.00 0.00 ne

# A variable symbol copied from the provisional number follows the final one, when another workstation has taken the
# provisional number in the meantime.
open Poh2
press "Nový zápis"
type "Druh" OV
expect "Doklad" 26400002
type variabil 26400002
type kcs 90
choose foruhr "Převodní příkaz"
type splatnost 31.3.2026
workstation 2
open Poh2
press "Nový zápis"
type "Druh" OV
type kdo "Eva Malá"
press Storno
type kcs 10
choose foruhr "Převodní příkaz"
type splatnost 31.3.2026
press "Uložení zápisu"
workstation 1
press "Uložení zápisu"
expect table poh2 doklad variabil kcs
  26400001 26400001 250.00
  26400003 26400003  90.00
  26400002 26400002  10.00
