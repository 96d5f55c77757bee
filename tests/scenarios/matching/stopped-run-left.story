# A run stopped in its first step counts as left all that it did not reach: the rest of the bank receipts and the
# cash receipt and the set-off, whose steps did not run at all. The next run pairs them.
given cisico ico=25063677 nazev="Alfa s.r.o."
include three-receipts.steps
given invoice doklad=26100004 variabil=26100004 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100005 variabil=26100005 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poklad uct=1 doklad=P1 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=CZK kurz=1 castka=100 kcs=100 zaklad0=100 zaklad0c=100 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=26100004 md=211000 d=311000
change pokladny uct=1 set prijem=100 stav=100 prijemc=100 stavc=100
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26100005 mena=CZK kurz=1 castka=100 kcs=100 pmena=CZK pcastka=100

stop run after 1
menu "Pohledávky" "Saldokonto odběratelů"
expect message "Uloženo dokladů: 1, odmítnuto: 0, nezpracováno po přerušení: 4."
expect table poh1 doklad zaplaceno
  26100001 ano
  26100002 ne
  26100003 ne
  26100004 ne
  26100005 ne

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplaceno
  26100001 ano
  26100002 ano
  26100003 ano
  26100004 ano
  26100005 ano
