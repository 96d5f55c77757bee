# Below level 60 only today's entries can be corrected, and without the ledger's right the posting stays closed.
include invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Datum" 9.3.2026
type "Č.výpisu" 5
type "Zaplaceno" 9.3.2026
type "Variab.symbol" 26100003
press "Uložení zápisu"
press "Nový zápis"
type "Č.výpisu" 6
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100002
press "Uložení zápisu"

user účetní 55 Uct=0
open Banka
expect disabled "Zaúčtování"
press "Oprava zápisu"
press "Obnovení původního stavu"
press "Předchozí zápis"
press "Oprava zápisu"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
expect enabled "Oprava zápisu"
