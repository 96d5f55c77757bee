# A received advance invoice in euros owes its euros converted at its rate, whatever its crown breakdown sums to:
# 527,77 EUR at 25,125 are 13 260,22 Kč, though the bases and the tax converted one by one make 13 260,23, and so at
# every new rate. A crown base corrected by hand leaves the totals, and the save takes the invoice as it is.
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=25
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
choose "Měna" EUR
type "Kurz" 25,125
type "Druh" FZP
type "Dodavatel" 25063677
type "Var.symbol" 2026201
type "Vystavena" 9.3.2026
page "Rozpis"
type "Základ základní v měně" 100
type "Základ 0 % v měně" 406,77
expect "DPH základní v měně" "21,00"
expect "K úhradě v měně" "527,77"
expect "K úhradě" "13 260,22"
type "Základ 0 %" 10220,00
expect "K úhradě" "13 260,22"
page "Faktura"
expect "Celkem" "13 260,22"
expect "Zbývá" "13 260,22"
press "Uložení zápisu"
expect table zav3 castka kcs zaklad22 dan22 zaklad0 zaklad22c dan22c zaklad0c
  527.77 13260.22 2512.50 527.63 10220.00 100.00 21.00 406.77

press "Oprava faktury"
type "Kurz" 25,205
expect "Celkem" "13 302,44"
expect "Zbývá" "13 302,44"
press "Uložení zápisu"
expect table zav3 castka kcs zaklad22 dan22 zaklad0
  527.77 13302.44 2520.50 529.31 10252.64
