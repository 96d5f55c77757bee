# Below level 60 only entries of today and later can be corrected; the posting page follows the ledger's right and
# the automatic posting of statements.
given banka_z uct=E doklad=1 pv=P druh=BP datum=9.3.2026 zaplaceno=9.3.2026 mena=EUR kurz=25 castka=100 kcs=2500 ico=25063677 organ="Alfa s.r.o."
given banka_z uct=E doklad=2 pv=P druh=BP datum=11.3.2026 zaplaceno=11.3.2026 mena=EUR kurz=25 castka=10 kcs=250 ico=25063677 organ="Alfa s.r.o."
given cisico ico=25063677 nazev="Alfa s.r.o."

user účetní 55 Uct=0
open Banka_z
expect disabled "Zaúčtování"
press "Oprava zápisu"
press "Obnovení původního stavu"
expect disabled "Zaúčtování"
press "Předchozí zápis"
expect disabled "Zaúčtování"
press "Oprava zápisu"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."

user vedoucí 60 Uct=30
open Banka_z
press "Předchozí zápis"
press "Oprava zápisu"
type "Částka" 200
answer "Přejete si přepočítat částku Kč?" Ano
press "Uložení zápisu"
expect table banka_z doklad=1 castka kcs id_denik
  200.00 5000.00 1
page "Zaúčtování"
expect disabled "Rozúčtování řádku."
press "Nový řádek"
expect message "Vaše přístupová práva nepovolují měnit zaúčtování tohoto dokladu!"

user správce
setting lVrkAutoBanka ne
open Banka_z
expect disabled "Zaúčtování"
