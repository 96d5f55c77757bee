# A received advance invoice in euros is paid in cash from its own window, through the foreign-currency cash book in
# euros at the cash selling rate: the voucher pays it in full books too, moves the cash of the currency and is posted.
change kurzy mena=EUR set vnakup=24 vprodej=26 pocstav=100 pocstavkc=2500 stav=100 stavkc=2500
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=EUR kurz=25 ex=D1 narok=1 foruhr=Převodem zaklad0=1000 zaklad0c=40 kcs=1000 castka=40
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Zaplacení faktury v hotovosti"
expect "Kurz" "26,000"
expect "Částka v EUR" "40,00"
expect "Částka Kč" "1 040,00"
screenshot foreign-cash-advance-payment
write "Částka v EUR" 30
pass "Částka v EUR"
expect "Částka Kč" "780,00"
press "OK"
expect table poklad_z pv druh mena kurz castka kcs sparevid spardoklad sparovano obsah
  V PZP EUR 26.000 30.00 780.00 ZAL FZ1 ano "Fa FZ1"
expect table zav3 doklad zaplcastka zaplaceno
  FZ1 30.00 ne
expect table zav3p zaplzpusob zaplcastka zaplkcs
  Pokladna 30.00 780.00
expect table kurzy mena=EUR vydej stav vydejkc stavkc
  30 70 780 1720
expect table uct2r md d kcs
  314000 211000 780.00

# In tax records an issued advance invoice in euros is collected in cash at the buying rate.
company tax-records
change kurzy mena=EUR set mnozstvi=1 devizy=25 vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
choose "Měna" EUR
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na dodávku"
type kcs 100
press "Uložení zápisu"
press "Zaplacení faktury v hotovosti"
expect "Kurz" "24,000"
press "OK"
expect table poklad_z pv mena kurz castka sparevid sparovano obsah
  P EUR 24.000 121.00 ZAL ano "Zál.fa 26200001"
expect table poh3 zaplcastka zaplaceno
  121.00 ano
expect table kurzy mena=EUR prijem stav
  121 121
