# An entry or voucher that got a pairing sums up its rows on its header: the one symbol and what it paid, or
# "SOUHRN"; paired when every row with a symbol is; and, for the cash book, its tax advances. The first run in a
# company sums up every receipt once, also those that no run paired; later runs leave that alone.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poh3 doklad=26200001 variabil=26200001 druh=FZV typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 vystavena=1.3.2026 splatnost=20.3.2026 mena=CZK kurz=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
# One row with a symbol and a bank charge without one.
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=90 kcs=90 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=26100001 md=221000 d=311000
given bankar castka=-10 kcs=-10 md=568000 d=221000
# Two rows with symbols, of which one finds nothing.
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=150 kcs=150 ico=25063677 organ="Alfa s.r.o." variabil=26100002
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=26100002 md=221000 d=311000
given bankar castka=50 kcs=50 pmena=CZK pcastka=50 variabil=999 md=221000 d=648000
# A paired row whose header was never summed up.
given banka uct=1 doklad=3 pv=P druh=BFV datum=1.3.2026 zaplaceno=1.3.2026 mena=CZK kurz=1 castka=10 kcs=10 ico=25063677 organ="Alfa s.r.o."
given bankar castka=10 kcs=10 pmena=CZK pcastka=10 variabil=26100009 sparovano=ano sparevid=FAK spardoklad=26100009 md=221000 d=311000
change banucty uct=1 set prijem=250 stav=250 prijemzahr=250 stavzahr=250
given poklad uct=1 doklad=P1 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=200 kcs=200 zaklad0=200 zaklad0c=200 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=200 kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=26200001 danzal=ano md=211000 d=324000
change pokladny uct=1 set prijem=200 stav=200 prijemc=200 stavc=200
expect setting lVrksal_odb_ban ne

menu "Pohledávky" "Saldokonto odběratelů"
expect table banka doklad variabil sparevid spardoklad id_evid sparovano
  1 26100001 FAK 26100001 1 ano
  2 SOUHRN   ""  ""       0 ne
  3 26100009 FAK 26100009 0 ano
expect table poklad variabil sparevid spardoklad sparovano danzal danzalr dokladdz id_danzal
  26200001 ZAL 26200001 ano ano ano "" 0
expect setting lVrksal_odb_ban ano
expect setting lVrksal_odb_pok ano

# A receipt entered since, paired but not summed up, stays as it is: the summary of all runs once.
given banka uct=1 doklad=4 pv=P druh=BFV datum=1.3.2026 zaplaceno=1.3.2026 mena=CZK kurz=1 castka=10 kcs=10 ico=25063677 organ="Alfa s.r.o."
given bankar castka=10 kcs=10 pmena=CZK pcastka=10 variabil=26100008 sparovano=ano sparevid=FAK spardoklad=26100008 md=221000 d=311000
change banucty uct=1 set prijem=260 stav=260 prijemzahr=260 stavzahr=260
menu "Pohledávky" "Saldokonto odběratelů"
expect table banka doklad=4 variabil sparovano
  "" ne

# The supplier run keeps flags of its own for the same pass.
expect setting lVrksal_dod_ban ne
menu "Závazky" "Saldokonto dodavatelů"
expect setting lVrksal_dod_ban ano
expect setting lVrksal_dod_pok ano
