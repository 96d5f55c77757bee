# A received advance invoice in euros with two rates is paid at another rate and posted as an expected entry.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=25
given banucty uct=2 nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
choose "Měna" EUR
expect "Kurz" "25,000"
type "Druh" FZP
type "Dodavatel" 25063677
type "Var.symbol" 2026200
type "Vystavena" 9.3.2026
page "Rozpis"
type "Základ základní v měně" 100
expect "DPH základní v měně" "21,00"
expect "DPH základní" "525,00"
type "Základ 1. snížená v měně" 50
expect "DPH 1. snížená v měně" "6,00"
expect "K úhradě v měně" "177,00"
expect "K úhradě" "4 425,00"
screenshot advance-euro-breakdown
press "Uložení zápisu"
expect table zav3 castka kcs zaklad22 dan22 zaklad5 dan5 zaklad22c dan5c
  177.00 4425.00 2500.00 525.00 1250.00 150.00 100.00 6.00
expect table uct9 kcs
  4425.00
expect table uct9r pv sparevid kcs
  V ZAL 4425.00
page "Zaúčtování"
screenshot advance-euro-posting

# The bank pays it at 24 Kč a euro; the invoice keeps its own rate.
change kurzy mena=EUR set devizy=24
open Banka
press "Nový zápis"
choose "Účet" 2
choose "P/V" V
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
expect window "Vyhledejte variabilní symbol:"
screenshot advance-picker
press "OK"
expect "Částka" "177,00"
expect "Částka Kč" "4 248,00"
press "Uložení zápisu"
expect table zav3 zaplcastka zaplkcs zaplaceno
  177.00 4248.00 ano
expect table zav3p zaplzpusob zaplcastka zaplkcs
  Banka 177.00 4248.00

# A new rate of the invoice converts its breakdown anew, and leaves what was paid as the payments say.
page "ZAL.PF"
page "Zaúčtování"
expect table uct8r sparevid pv kcs
  ZAL V 4248.00
screenshot advance-paid-posting
page "Faktura"
press "Oprava faktury"
type "Kurz" 26
expect "Celkem" "4 602,00"
expect "Zaplaceno" "4 248,00"
screenshot advance-euro-invoice
page "Platby"
screenshot advance-payments
# The bank's payment is the bank's to change: none of its cells is entered here.
expect disabled "Kurz" "Datum" "Způsob" "Doklad"
expect "Kurz" "24,000"
press "Uložení zápisu"
expect table zav3 kcs zaklad22 zaplkcs
  4602.00 2600.00 4248.00
expect table zav3p zapldatum zaplkurz zaplkcs
  10.3.2026 24 4248.00
