# The bars of a run: the main bar is the whole run, in 19 parts for the customers and 22 for the suppliers; the
# second bar is the step at work. A step draws both after each document that it visits, at the share of the records
# of its register, those of the other direction among them, and at 100 % at its end, when its part is done; a step
# over an empty register draws its end alone. The one-time pass over the headers draws the same way.
include partners.steps
include three-receipts.steps
# A payment beside the three receipts: the bank has four statements, the set-off register two set-offs.
given banka uct=1 doklad=4 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=0 kcs=0 ico=45274649 organ="Beta a.s."
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=999 mena=CZK kurz=1 castka=100 kcs=100 pmena=CZK pcastka=100
given zapoc1 doklad=Z-2 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=998 mena=CZK kurz=1 castka=100 kcs=100 pmena=CZK pcastka=100

screenshot matching-bars-at-work after 2
menu "Pohledávky" "Saldokonto odběratelů"
expect progress
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 1
  "Páruji bankovní výpisy s vydanými fakturami..." 25
  "Páruji bankovní výpisy s vydanými fakturami..." 50
  "Páruji bankovní výpisy s vydanými fakturami..." 75
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 5
  "Páruji bankovní výpisy s vydanými fakturami..." 100
  "Páruji bankovní výpisy s ostatními pohledávkami..." 25
  "Páruji bankovní výpisy s ostatními pohledávkami..." 100
  "Páruji bankovní výpisy s vydanými zálohovými fakturami..." 75
  "Páruji bankovní výpisy s opakujícími se platbami..." 75
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 21
  "Páruji bankovní výpisy s opakujícími se platbami..." 100
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 25
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 75
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 26
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 100
  "Páruji pokladnu s vydanými fakturami..." 100
  "Páruji pokladnu s opakujícími se platbami..." 100
  "Doplňuji SPÁROVÁNO do Pokladního deníku..." 100
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 55
  "Páruji zápočty s vydanými fakturami..." 50
  "Páruji zápočty s vydanými fakturami..." 100
  "Páruji zápočty s ostatními pohledávkami..." 50
  "Páruji zápočty s opakujícími se platbami..." 50
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 68
  "Páruji zápočty s opakujícími se platbami..." 100
  "Páruji VÚD s vydanými fakturami..." 100
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 89
  "Páruji VÚD s opakujícími se platbami..." 100
  "Výpočet saldokonta odběratelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100

# A later run makes no pass: four bank steps are four parts, the cash steps four more.
menu "Pohledávky" "Saldokonto odběratelů"
expect progress
  "Páruji bankovní výpisy s vydanými fakturami..." 25
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 21
  "Probíhá výpočet saldokonta odběratelů. Čekejte..." 42
  "Výpočet saldokonta odběratelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100

# The suppliers' run visits the one payment among the four statements, and its five bank steps and the pass are six
# parts of 22.
menu "Závazky" "Saldokonto dodavatelů"
expect progress
  "Páruji bankovní výpisy s přijatými fakturami..." 25
  "Páruji bankovní výpisy s přijatými fakturami..." 100
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 25
  "Probíhá výpočet saldokonta dodavatelů. Čekejte..." 27
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..." 100
  "Páruji zápočty s přijatými fakturami..." 50
  "Páruji zápočty s přijatými fakturami..." 100
  "Výpočet saldokonta dodavatelů byl ukončen." 100
  "Párování všech evidencí bylo provedeno." 100
