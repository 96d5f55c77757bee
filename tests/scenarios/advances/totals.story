# The totals of the advance invoices: what is to pay, what was paid and what of it overpaid, what remains, and the
# bases and taxes by the rates of the settings.
given poh3 doklad=26200001 datum=1.3.2026 vystavena=1.3.2026 mena=CZK kurz=1 kcs=12100 castka=12100 zaklad22=10000 dan22=2100 zaklad22c=10000 dan22c=2100 zaplkcs=12190 zaplcastka=12190 zaplaceno=ano
given poh3p zapldatum=5.3.2026 zaplzpusob=Banka zaplkcs=12190 zaplcastka=12190
given poh3 doklad=26200002 datum=2.3.2026 vystavena=2.3.2026 mena=CZK kurz=1 kcs=1120 castka=1120 zaklad5=1000 dan5=120 zaklad5c=1000 dan5c=120 zaplkcs=1000 zaplcastka=1000
given poh3p zapldatum=5.3.2026 zaplzpusob=Banka zaplkcs=1000 zaplcastka=1000
open Poh3
press "Součty"
expect totals "Celkem Kč" "" "13 220,00"
expect totals "Zaplaceno" "" "13 190,00"
expect totals "- z toho přeplaceno" "" "90,00"
expect totals "Zbývá k úhradě" "" "30,00"
expect totals "Základ - osvobozeno od daně" "0,00" ""
expect totals "Základ / DPH - 12%" "1 000,00" "120,00"
expect totals "Základ / DPH - 21%" "10 000,00" "2 100,00"
expect totals "Základ / DPH - celkem" "11 000,00" "2 220,00"
expect totals "Počet záznamů" "" 2
screenshot advance-totals
press "OK"
