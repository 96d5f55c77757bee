# Who may edit an older document: of other receivables below 55 only today's and below 60 only this month's; of other
# payables below 60 only today's. The rule is asked before the edit begins.
given poh2 doklad=OV1 druh=OV datum=9.3.2026 pripad=9.3.2026 splatnost=20.3.2026 foruhr="Převodní příkaz" kcs=100
given poh2 doklad=OV2 druh=OV datum=27.2.2026 pripad=27.2.2026 splatnost=20.3.2026 foruhr="Převodní příkaz" kcs=100
given zav2 doklad=OP1 druh=OP datum=9.3.2026 pripad=9.3.2026 splatnost=20.3.2026 foruhr="Převodní příkaz" kcs=100 variabil=1

user ucetni50 50
open Poh2
row 2
press "Oprava zápisu"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
expect disabled "Uložení zápisu"

user ucetni55 10 Poh2=55 Zav2=59
open Poh2
sort "Doklad"
row 1
press "Oprava zápisu"
type kcs 150
press "Uložení zápisu"
page "Přehled"
row 2
press "Oprava zápisu"
expect message "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce."
open Zav2
press "Oprava zápisu"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."

user ucetni60 10 Poh2=60 Zav2=60
open Poh2
sort "Doklad"
row 2
press "Oprava zápisu"
type kcs 200
press "Uložení zápisu"
open Zav2
press "Oprava zápisu"
type kcs 300
press "Uložení zápisu"
expect table poh2 doklad kcs
  OV1 150.00
  OV2 200.00
expect table zav2 kcs
  300.00

# Without access to the books the posting page stays closed, also after an undo.
user bezuctu 60 Uct=0
open Poh2
expect disabled "Zaúčtování"
press "Oprava zápisu"
press "Obnovení původního stavu"
expect disabled "Zaúčtování"
