# In tax records an advance invoice goes to the journal of expected entries; who may correct it depends on its date
# and the level of the user's rights, and the posting page stays closed to a user without rights to the ledger.
company tax-records
date 20.02.2026
include advance.steps
date 05.03.2026
open Poh3
press "Nová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Druhá záloha"
type kcs 1000
press "Uložení zápisu"
date 10.03.2026
expect table poh3 doklad datum
  26200001 20.02.2026
  26200002 05.03.2026
expect table uct9 kcs
  12100
  1210
expect table uct9r sloupec pv kcs
  2.02. P 12100
  2.02. P  1210
page "Zaúčtování"
screenshot advance-tax-records-posting

# Below level 55 only the advance invoices of the working date or later.
user Eva 50
open Poh3
page "Přehled"
row 2
press "Oprava faktury"
expect message "povolují opravovat pouze dnešní zápisy"

# Below level 60 only those of the working date's month.
user Jana 55
open Poh3
page "Přehled"
row 1
press "Oprava faktury"
expect message "povolují opravovat pouze zápisy aktuálního měsíce"
row 2
press "Oprava faktury"
type "Předmět" "Březnová"
press "Uložení zápisu"

# From level 60 on, any; without rights to the ledger the posting stays closed, also after an undo.
user Petr 60 Uct=0
open Poh3
page "Přehled"
row 1
press "Oprava faktury"
type "Předmět" "Únorová"
expect disabled "Zaúčtování"
press "Uložení zápisu"
expect disabled "Zaúčtování"
press "Oprava faktury"
page "Řádky"
type kcs 11000
press "Obnovení původního stavu"
expect disabled "Zaúčtování"
expect table poh3 doklad predmet kcs
  26200001 Únorová 12100.00
  26200002 Březnová 1210.00
