# Who may correct an invoice depends on its date and the level of the user's rights.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
date 20.02.2026
include invoice.steps
date 05.03.2026
include invoice.steps
date 10.03.2026
include invoice.steps
expect table poh1 doklad datum
  26100001 20.02.2026
  26100002 05.03.2026
  26100003 10.03.2026

# Below level 55 only the invoices of the working date or later.
user Eva 50
open Poh1
page "Přehled"
row 2
press "Oprava faktury"
expect message "povolují opravovat pouze dnešní zápisy"
row 3
press "Oprava faktury"
type "Předmět" "Dnešní"
press "Uložení zápisu"

# Below level 60 only those of the working date's month.
user Jana 55
open Poh1
page "Přehled"
row 1
press "Oprava faktury"
expect message "povolují opravovat pouze zápisy aktuálního měsíce"
row 2
press "Oprava faktury"
type "Předmět" "Březnová"
press "Uložení zápisu"

# From level 60 on, any; without rights to the ledger the posting stays closed.
user Petr 60 Uct=0
open Poh1
page "Přehled"
row 1
press "Oprava faktury"
type "Předmět" "Únorová"
page "Řádky"
type kcs 1100
expect disabled "Zaúčtování"
press "Uložení zápisu"
expect disabled "Zaúčtování"
press "Oprava faktury"
type kcs 1200
press "Obnovení původního stavu"
expect disabled "Zaúčtování"
expect table poh1 doklad predmet kcs
  26100001 Únorová 1331.00
  26100002 Březnová 1210.00
  26100003 Dnešní 1210.00
expect table uct2r md d kcs
  311000 602000 1000.00
  311000 343021  210.00
  311000 602000 1000.00
  311000 343021  210.00
  311000 602000 1100.00
  311000 343021  231.00
