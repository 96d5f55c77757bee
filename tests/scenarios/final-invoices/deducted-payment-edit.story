# The bank and cash payments of an advance that a final invoice deducts keep at least what it deducts: lowering one
# below that, or removing it, is refused with the invoice named, and what was typed stays for the user to mend.
include ../advances/advance.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 5000
press "Uložení zápisu"
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
page "Položky"
press "ZAL.."
press "OK"
answer "Mám jej přepsat?" Ano
press "Uložení zápisu"
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
press "OK"
press "Uložení zápisu"
expect table poh1dz bapoza dokladdz kc
  B 1 5000.00
  P P2600001 7100.00

open Banka
press "Oprava zápisu"
type "Částka" 4000
press "Uložení zápisu"
expect message "Položka je odečtena v konečné faktuře 26100001 částkou 5000,00. Její částku nelze snížit pod odečtenou částku."
screenshot deducted-bank-lowered
expect "Částka" "4 000,00"
expect table bankar kcs doklad_fa
  5000.00 26100001
# Exactly what the invoice deducts will do.
type "Částka" 5000
press "Uložení zápisu"
expect table bankar kcs doklad_fa
  5000.00 26100001

open Poklad
press "Oprava dokladu"
page "Položky"
press "Vymazání řádku"
expect message "Položku nelze vymazat, je odečtena v konečné faktuře 26100001 částkou 7100,00."
expect list "Částka"
  "7 100,00"
press "Obnovení původního stavu"
screenshot deducted-cash-restored
# Nor may the whole document go, which is deleted in the archive.
change poklad doklad=P2600001 set archiv=ano
menu "Pokladna" "Archiv" "Pokladní deník"
find P2600001
press "Vymazání dokladu"
answer "vymazat" Ano
expect message "Doklad nelze vymazat, jeho položka je odečtena v konečné faktuře 26100001 částkou 7100,00."
expect table pokladr kcs doklad_fa
  7100.00 26100001
expect table poh1 doklad zaplaceno
  26100001 ano
change poklad doklad=P2600001 set archiv=ne
