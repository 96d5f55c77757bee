# A journal entry of services performed for a job is labelled as a stock issue, as the predecessor labelled it; F9 on
# its number finds the services' record, not a stock document, and opens their list at it. The list only shows the
# records: the predecessor wrote them, and nothing here writes them since.
given zak1 zakazka=Z001 popis="Pergola na zahradu" datum=1.10.2025
given uct2 druh=VK doklad=VK25001 obdobi=11 datum=18.11.2025 datpripad=18.11.2025 obsah="Montáž pergoly" kcs=2400 schvaleno=ano zdroj="Výdej ze skladu"
given vyk2 doklad=VK25000 datum=10.11.2025 zakazka=Z001 kcs=500
given vyk2 doklad=VK25001 datum=18.11.2025 zakazka=Z001 kcs=2400 id_denik=1 stara=ano
given vyk2r vykon=MONT nazev="Montáž" pocet=8 kcs=2400
given vyk2 doklad=VK25002 datum=19.11.2025 zakazka=Z001 kcs=300

menu "Účetnictví" "Účetní deník"
sort "Č.dokladu"
find VK25001
page "Doklad"
expect "Zdroj" "Výdej ze skladu"
jump "Číslo dokladu"
expect window "Provedené výkony"
expect current "Doklad" VK25001
expect list "Doklad" "Datum" "Zakázka" "Částka"
  VK25000 10.11.2025 Z001 500,00
  VK25001 18.11.2025 Z001 "2 400,00"
  VK25002 19.11.2025 Z001 300,00
expect hidden "Uložení zápisu" "Obnovení původního stavu" "Nový řádek"
screenshot journal-to-performed-services
