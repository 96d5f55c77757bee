# Each run tells its bars what it does, step by step, also in a company with nothing to pair, and ends without a
# word. The texts are those that the run gave its two bars, in this order. A step draws its bar as it walks the
# headers of its direction, at the share of all the register's headers walked: two receipts of four entries are half
# of them. The first run in a company sums up the headers of the bank and of the cash book once, drawn the same way.
# The main bar has 19 parts in the customer run, of which each step and each pass made fills one, and 22 in the
# supplier run.
include partners.steps
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 ico=25063677 organ="Alfa s.r.o."
given banka uct=1 doklad=2 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 ico=25063677 organ="Alfa s.r.o."
given banka uct=1 doklad=3 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 ico=25063677 organ="Alfa s.r.o."
given banka uct=1 doklad=4 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 ico=25063677 organ="Alfa s.r.o."
menu "Pohledávky" "Saldokonto odběratelů"
expect progress
  "Saldokonto odběratelů"
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 1
  "Páruji bankovní výpisy s vydanými fakturami..." 25
  "Páruji bankovní výpisy s vydanými fakturami..." 50
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 5
  "Páruji bankovní výpisy s vydanými fakturami..." 100
  "Páruji bankovní výpisy s ostatními pohledávkami..." 50
  "Páruji bankovní výpisy s vydanými zálohovými fakturami..."
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 21
  "Páruji bankovní výpisy s opakujícími se platbami..." 100
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 25
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 50
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 26
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 100
  "Páruji pokladnu s vydanými fakturami..." 100
  "Páruji pokladnu s ostatními pohledávkami..."
  "Páruji pokladnu s vydanými zálohovými fakturami..."
  "Páruji pokladnu s opakujícími se platbami..."
  "Doplňuji SPÁROVÁNO do Pokladního deníku..."
  "Páruji zápočty s vydanými fakturami..."
  "Páruji zápočty s ostatními pohledávkami..."
  "Páruji zápočty s opakujícími se platbami..."
  "Páruji VÚD s vydanými fakturami..."
  "Páruji VÚD s ostatními pohledávkami..."
  "Páruji VÚD s vydanými zálohovými fakturami..."
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 89
  "Páruji VÚD s opakujícími se platbami..." 100
  "Výpočet saldokonta odběratelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100

# A later run makes no pass: its main bar stands at 15 parts of 19 until the closing text fills it.
menu "Pohledávky" "Saldokonto odběratelů"
expect progress
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 79
  "Výpočet saldokonta odběratelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100

# The supplier's steps of customs declarations name the foreign suppliers in the first bar; its main bar stands at
# 21 parts of 22 before the closing texts.
menu "Závazky" "Saldokonto dodavatelů"
expect progress
  "Saldokonto dodavatelů"
  "Probíhá výpočet saldokonta dodavatelů. Čekejte..."
  "Páruji bankovní výpisy s přijatými fakturami..." 25
  "Páruji bankovní výpisy s přijatými fakturami..." 50
  "Páruji bankovní výpisy s přijatými zálohovými fakturami..."
  "Páruji bankovní výpisy s opakujícími se platbami..."
  "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte..."
  "Páruji bankovní výpisy s JSD..."
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 50
  "Páruji pokladnu s přijatými fakturami..."
  "Páruji pokladnu s přijatými zálohovými fakturami..."
  "Páruji pokladnu s opakujícími se platbami..."
  "Páruji pokladnu s JSD..."
  "Doplňuji SPÁROVÁNO do Pokladního deníku..."
  "Páruji zápočty s přijatými fakturami..."
  "Páruji zápočty s opakujícími se platbami..."
  "Páruji zápočty s JSD..."
  "Páruji VÚD s přijatými fakturami..."
  "Páruji VÚD s přijatými ZÁLOHOVÝMI fakturami..."
  "Páruji VÚD s opakujícími se platbami..."
  "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte..." 95
  "Páruji VÚD s JSD..." 100
  "Výpočet saldokonta dodavatelů byl ukončen."
  "Párování všech evidencí bylo provedeno."

menu "Závazky" "Saldokonto zahraničních dodavatelů"
expect progress
  "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte..."
  "Páruji bankovní výpisy s přijatými zahraničními fakturami..."
  "Páruji bankovní výpisy s přijatými zahraničními zálohovými fakturami..."
  "Páruji bankovní výpisy s JSD..."
  "Páruji pokladnu s přijatými zahraničními fakturami..."
  "Páruji pokladnu s přijatými zahraničními zálohovými fakturami..."
  "Páruji pokladnu s JSD..."
  "Páruji zápočty s přijatými zahraničními fakturami..."
  "Páruji zápočty s přijatými zahraničními zálohovými fakturami..."
  "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte..." 75
  "Páruji zápočty s JSD..." 100
  "Výpočet saldokonta zahraničních dodavatelů byl ukončen."
  "Párování všech evidencí bylo provedeno." 100

menu "Pohledávky" "Saldokonto zahraničních odběratelů"
expect progress
  "Probíhá výpočet saldokonta zahraničních odběratelů. Čekejte..."
  "Páruji valutové bankovní výpisy s vydanými zahraničními fakturami..."
  "Páruji valutové bankovní výpisy s vydanými zahraničními zálohovými fakturami..."
  "Páruji valutovou pokladnu s vydanými zahraničními fakturami..."
  "Páruji valutovou pokladnu s vydanými zahraničními zálohovými fakturami..."
  "Páruji zahraniční zápočty s vydanými zahraničními fakturami..."
  "Páruji zahraniční zápočty s vydanými zahraničními zálohovými fakturami..."
  "Výpočet saldokonta zahraničních odběratelů byl ukončen."
  "Párování všech evidencí bylo provedeno."
