# A new rate of a received advance invoice in euros converts its breakdown and its total anew, and leaves what was
# paid as its payments say: 40 EUR paid at the bank's 24 Kč stay 960 Kč paid at the invoice's new rate of 26. Paid
# crowns converted at the new rate would no longer be the sum of the payments, and withdrawing the payment would then
# leave 80 Kč paid by nothing.
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=25
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 vystavena=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=EUR kurz=25 ex=D1 narok=1 foruhr=Převodem zaklad0=2500 zaklad0c=100 kcs=2500 castka=100 zaplcastka=40 zaplkcs=960
given zav3p zapldatum=10.3.2026 zaplzpusob=Hotově zapldoklad=P1 zaplkurz=24 zaplcastka=40 zaplkcs=960
menu "Závazky" "Evidence přijatých zálohových faktur"
row 1
page "Faktura"
expect "Zaplaceno" "960,00"
press "Oprava faktury"
type "Kurz" 26
expect "Celkem" "2 600,00"
expect "Zaplaceno" "960,00"
expect "Zbývá" "1 640,00"
press "Uložení zápisu"
expect table zav3 kcs zaklad0 zaplcastka zaplkcs
  2600.00 2600.00 40.00 960.00
expect table zav3p zaplkurz zaplcastka zaplkcs
  24 40.00 960.00

# The payment typed here goes, and nothing stays paid.
press "Oprava faktury"
page "Platby"
press "Vymazání řádku"
page "Faktura"
expect "Zaplaceno" "0,00"
expect "Zbývá" "2 600,00"
press "Uložení zápisu"
expect table zav3 kcs zaplcastka zaplkcs
  2600.00 0.00 0.00
