# The payroll product keeps jobs only as a code list of its own rights area: the job sheet is open, the calculation
# and detail pages, the import and the recalculation are not.
setting cNazevProduktu "Kolt MZD"
setting lVrkZakNotDruh ano
given zak1 zakazka=Z1 popis="Rekonstrukce" datum=01.03.2026
user mzdová 100 Zak=0 CisMzd=40
open Zak1
expect disabled "Kalkulace - náklady" "Rozpis - náklady" "Kalkulace - příjem" "Rozpis - příjem"
expect disabled "Import zakázek" "Aktualizace zakázek aktuálního období"
expect enabled "Export zakázek"
page "Zakázkový list"
press "Oprava zakázky"
type popis "Rekonstrukce kanceláře"
press "Uložení zápisu"
expect table zak1 zakazka popis
  Z1 "Rekonstrukce kanceláře"
screenshot payroll-job

# Rights to the jobs of the other editions do not open them here.
user účetní 100 Zak=40 CisMzd=30
open Zak1
page "Zakázkový list"
expect disabled "Oprava zakázky"
