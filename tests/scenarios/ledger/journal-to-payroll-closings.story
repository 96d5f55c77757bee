# The take-over makes a monthly payroll closing of each journal entry numbered as one, and labels the entry so. F9 on
# its number opens the list of payroll closings at it; the payroll keeps them, so the list only shows them.
given uct2 druh=INT doklad=M-10/2025 obdobi=10 datum=31.10.2025 datpripad=31.10.2025 obsah="Mzdy říjen" kcs=1800 schvaleno=ano zdroj="Měsíční závěrka mezd"
given uct2 druh=INT doklad=M-11/2025 obdobi=11 datum=30.11.2025 datpripad=30.11.2025 obsah="Mzdy listopad" kcs=2000 schvaleno=ano zdroj="Měsíční závěrka mezd"
given mzd6 doklad=M-10/2025 datum=31.10.2025 datzaver=31.10.2025 mesic=10 rok=2025 kcs=1800 obsah="Mzdy říjen" id_denik=1
given mzd6 doklad=M-11/2025 datum=30.11.2025 datzaver=30.11.2025 mesic=11 rok=2025 kcs=2000 obsah="Mzdy listopad" id_denik=2

menu "Účetnictví" "Účetní deník"
sort "Č.dokladu"
find M-10
page "Doklad"
expect "Zdroj" "Měsíční závěrka mezd"
jump "Číslo dokladu"
expect window "Měsíční mzdové závěrky"
expect current "Doklad" M-10/2025
expect list "Doklad" "Měsíc" "Rok" "Částka"
  M-10/2025 10 2025 "1 800,00"
  M-11/2025 11 2025 "2 000,00"
expect hidden "Uložení zápisu" "Obnovení původního stavu"
screenshot journal-to-payroll-closings
