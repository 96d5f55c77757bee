# A Lantra company taken over into full books brings its cash desks and bank accounts with their balances, and the
# company keeps its own cash book and bank statements. The desks and accounts must still agree with the documents
# that stay in them, and a cash receipt of an invoice that the run replaced is no longer paired with a document that
# is not there.
given cisico ico=25063677 nazev="Alfa s.r.o."
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type kcs 1000
press "Uložení zápisu"
press "Zaplacení faktury v hotovosti"
press "OK"
expect table pokladny uct prijem stav
  1 1210.00 1210.00

include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  1 "Hlavní pokladna" CZK 1000 1210 0 2210
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Pokladní deník, doklad P2600001: platil doklad, který převod nahradil; spárování bylo zrušeno. Spárujte jej znovu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poklad doklad sparovano spardoklad id_evid
  P2600001 ne "" 0
expect table pokladr sparovano spardoklad id_evid
  ne "" 0
# The predecessor's year is folded into the opening balance, and the receipt that stays is this year's receipt.
expect table pokladny uct pocstav prijem vydej stav
  1 2210.00 1210.00 0.00 3420.00
