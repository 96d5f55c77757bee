# The first run in a company sums up the headers of the bank and of the cash book once, and notes so in the company's
# settings when it reaches its end: a run stopped after the pass over the bank leaves both passes to the next run.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poklad uct=1 doklad=P1 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=CZK kurz=1 castka=100 kcs=100 zaklad0=100 zaklad0c=100 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=26100001 md=211000 d=311000
given poklad uct=1 doklad=P2 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=CZK kurz=1 castka=100 kcs=100 zaklad0=100 zaklad0c=100 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=26100002 md=211000 d=311000
change pokladny uct=1 set prijem=200 stav=200 prijemc=200 stavc=200

stop run after 1
menu "Pohledávky" "Saldokonto odběratelů"
expect message "Uloženo dokladů: 1"
expect progress
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..."
  "Páruji pokladnu s vydanými fakturami..."
expect setting lVrksal_odb_ban ne
expect setting lVrksal_odb_pok ne
expect table poh1 doklad zaplaceno
  26100001 ano
  26100002 ne

menu "Pohledávky" "Saldokonto odběratelů"
expect progress
  "Doplňuji SPÁROVÁNO do Bankovních výpisů..."
  "Doplňuji SPÁROVÁNO do Pokladního deníku..."
expect setting lVrksal_odb_ban ano
expect setting lVrksal_odb_pok ano
expect table poh1 doklad zaplaceno
  26100001 ano
  26100002 ano
