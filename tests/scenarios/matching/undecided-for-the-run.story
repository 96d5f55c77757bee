# Money that fits two invoices is the user's to pair for the whole run: no later step pays it to an other receivable
# of the same symbol, and the closing notice counts it refused alone. A row of two so left waits in the same way,
# while its document pays by the other row.
include partners.steps
given invoice doklad=26100001 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=777 druh=FV datum=2.3.2026 splatnost=21.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100003 variabil=888 druh=FV datum=2.3.2026 splatnost=21.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=777 kcs=100
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=777 md=221000 d=311000
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=200 kcs=200 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=777 md=221000 d=311000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=888 md=221000 d=311000
change banucty uct=1 set prijem=300 stav=300 prijemzahr=300 stavzahr=300

menu "Pohledávky" "Saldokonto odběratelů"
# The closing list counts the refused entry, and names under its number the entry that paid by its other row.
expect message "Uloženo dokladů: 1, odmítnuto: 1.\nDoklad 1: Variabilní symbol 777 odpovídá více dokladům: 26100001, 26100002.\nDoklad 2: Variabilní symbol 777 odpovídá více dokladům: 26100001, 26100002."
expect table poh2 zaplkcs zaplaceno
  0.00 ne
expect table bankar variabil sparovano sparevid spardoklad
  777 ne  ""  ""
  777 ne  ""  ""
  888 ano FAK 26100003
