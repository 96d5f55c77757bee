# The words of an advance invoice's pages: its whole total, what was paid and what remains, with nothing deducted and
# nothing set off and no payment marked as a difference.
given poh3 doklad=26200001 druh=FZV typfa=7 datum=1.3.2026 vystavena=1.3.2026 splatnost=5.3.2026 mena=CZK kurz=1 kcs=12100 castka=12100 zaklad22=10000 dan22=2100 zaklad22c=10000 dan22c=2100 zaplkcs=12190 zaplcastka=12190 zaplaceno=ano
given poh3p zapldatum=5.3.2026 zaplzpusob=Banka zaplkcs=12190 zaplcastka=12190 zaplkurz=1
open Poh3
page "Faktura"
expect "Celkem" "12 100,00"
expect "Zaplaceno" "12 190,00"
expect "Zbývá" "-90,00"
expect "Zaplaceno#2" ano
page "Řádky"
expect "K úhradě" "12 100,00"
expect "Zaplaceno" "12 190,00"
expect hidden "K zaúčtování" "Typ" "Aktivita" "Smlouva"
page "Rozpis"
expect "Zaplaceno" "12 190,00"
expect "Měna" CZK
expect "Kurz" "1,000"
page "Platby"
expect "Celkem:" "12 100,00"
expect "Celkem zaplaceno:" "12 190,00"
expect hidden "Zahrnuto do zápočtu" "KR" "HV"
screenshot advance-payments-page

# One taken over from the older program says so on its breakdown too.
given poh3 doklad=26200002 druh=FZV typfa=7 datum=2.3.2026 vystavena=2.3.2026 splatnost=6.3.2026 mena=CZK kurz=1 oldverze=ano
open Poh3
page "Přehled"
sort "Č.faktury"
row 2
page "Rozpis"
expect shown "Načteno z PEL/LAN nebo verze KOLTA před r. 2006"
