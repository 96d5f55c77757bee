# A row that came from the bank's file keeps the counter-account and the amount of the movement when the user types
# the symbol of the invoice that it pays: 4 050 Kč of an invoice of 6 050 Kč, which it pays in part. The row takes the
# invoice's purpose text and what remains of it as its pairing amount, and the save asks about the two amounts.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=2026015 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." predmet="Montáž regálů"
  kcs dan
  5000 21
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 datvypisu=10.3.2026 mena=CZK kurz=1 castka=4050 kcs=4050 ucet=123456789/0100 poznamka="PLATBA ALFA 03/26"
given bankar castka=4050 kcs=4050 ucet=123456789/0100 poznamka="PLATBA ALFA 03/26" md=221000 d=311000
change banucty uct=1 set prijem=4050 stav=4050 prijemzahr=4050 stavzahr=4050
open Banka
row 1
press "Oprava zápisu"
page "Položky"
type "VS" 2026015
answer "Související druh pro platbu je jiný, než máte v hlavičce dokladu. Mám jej přepsat?" Ano
expect "Částka#2" "4 050,00"
expect "Účel platby" "FV 26100001 - Montáž regálů"
press "Uložení zápisu"
answer "Částky v měně účtu a v měně platby jsou různé. Přejete si doklad přesto uložit?" Ano
expect table bankar castka kcs pcastka ucet ico variabil sparovano spardoklad
  4050.00 4050.00 6050.00 123456789/0100 25063677 2026015 ano 26100001
expect table banka druh ucet
  BFV 123456789/0100
expect table poh1 zaplkcs zaplaceno
  4050.00 ne
