# The final invoice of an advance invoice from stock cards, paid by bank with its tax document, deducts the advance
# with its tax, is paid by it, and issues the goods.
setting lVrkOdpDleFak ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 censkup=1 dic=CZ25063677
given sklkarta sklad=1 typ=1 oznaceni=SROUB nazev="Šroub M8" mjp=ks dph=21 stavpj=1000 cenapj0=4 cenapj1=10 predkd=604000
given sklkarta sklad=1 typ=1 oznaceni=KNIHA nazev="Příručka montéra" mjp=ks dph=12 stavpj=50 cenapj0=120 cenapj1=200 predkd=604000
open Fak3
press "Nová faktura"
choose "dle skladové karty"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
key Ctrl+R
type "Označení" SROUB
type "Počet" 120
key Ctrl+R
type "Označení" KNIHA
type "Počet" 1
press "Uložení zápisu"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 1676
press "Uložení zápisu"
given danzal doklad=ZD1 pv=P ico=25063677 kdo="Alfa s.r.o." zaplaceno=10.3.2026 mena=CZK kurz=1 kcs=1676 castka=1676 zaklad2=1200 dan2=252 zaklad1=200 dan1=24
change bankar spardoklad=26200001 set danzal=ano dokladdz=ZD1

open Fak1
press "Nová faktura"
choose "dle zálohové faktury"
screenshot final-advance-types
press "OK"
# The advance invoices' picker asks for the number of the advance invoice, not for a symbol.
expect window "Zadejte číslo zálohové faktury:"
screenshot final-advance-pick
press "OK"
expect "Odběratel" 25063677
expect "DIČ" CZ25063677
page "Řádky"
expect list "Označení" "Počet" "Kč bez DPH"
  SROUB 120,0000 "1 200,00"
  KNIHA 1,0000 200,00
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  ZD1 "1 676,00"
screenshot final-advance-deductions
press "Uložení zápisu"
expect table poh1 doklad typfa druh zalohafa zakladkcs zaloha22 zaldan22 zaloha5 zaldan5 kcs zbyva zaplaceno
  26100001 9 FV 26200001 1676.00 1200.00 252.00 200.00 24.00 0.00 0.00 ano
expect table poh1dz dokladfa bapoza dokladdz zaklad2 dan2 zaklad1 dan1 kc
  26100001 Z ZD1 1200.00 252.00 200.00 24.00 1676.00
# The sources name the advance invoice, and the issue note that the save wrote.
expect table poh1z zalohy dl_zbozi
  26200001 ""
  "" SV2600001
expect table poh3 doklad konecnafa zaplkcs zaplaceno
  26200001 26100001 1676.00 ano
expect table danzal doklad cerpkcs cerpano
  ZD1 1676.00 ano
expect table sklkarta oznaceni stavpj
  SROUB 880.0000
  KNIHA 49.0000
# The advance's tax was charged by its tax document; the final invoice clears the advance of its bases.
expect table uct2r md d kcs
  221000 324000 1676.00
  504000 132000 480.00
  504000 132000 120.00
  311000 604000 1200.00
  311000 604000 200.00
  311000 324000 -1400.00
# The print deducts the advance with its tax; with nothing left to pay, it asks for no bank account to pay into.
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/konečná"
press "OK"
expect file "$TMP/konečná.pdf" "Faktura – daňový doklad č. 26100001" "Odečtené zálohy 12 % -200,00 -24,00 -224,00" "Odečtené zálohy 21 % -1 200,00 -252,00 -1 452,00" "K úhradě 0,00 CZK"
