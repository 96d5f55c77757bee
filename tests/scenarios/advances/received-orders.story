# Received orders come from the stock part of the business; here they are only looked at.
given objpri doklad=OP260001 datobj=2.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." sklad=01 mena=CZK foruhr=Převodem
given objprir nazev="Stůl dubový" oznaceni=STUL mjp=ks pocetpj=2 cenapj=4500 kcrad=9000 dan=21
given objprir nazev="Židle" oznaceni=ZIDLE mjp=ks pocetpj=4 cenapj=1200 kcrad=4800 dan=21 faktura=26100001
given objpri doklad=OP260002 datobj=5.3.2026 icoodb=45274649 nazodb="Beta a.s." sklad=02 mena=EUR
menu Pohledávky "Přijaté objednávky"
expect list "Doklad" "Odběratel" "Sklad" "Měna"
  OP260001 "Alfa s.r.o." 01 CZK
  OP260002 "Beta a.s." 02 EUR
expect hidden "Nový zápis" "Oprava zápisu" "Vymazání zápisu"
row 1
page "Karta"
expect "Odběratel" "Alfa s.r.o."
screenshot received-order
page "Řádky"
expect list "Označení" "Název" "Faktura"
  STUL "Stůl dubový" ""
  ZIDLE "Židle" 26100001
screenshot received-order-rows

# An advance invoice bills the open rows of an order of its warehouse and currency; the order stays open.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 prijemce="Sklad Alfa" ucet=19-2000145399/0800 iban=CZ6508000000192000145399 bic=GIBACZPX
change objpri doklad=OP260001 set sklad=1
given objpri doklad=OP260003 datobj=6.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." sklad=1 mena=EUR
menu Fakturace "Vydané zálohové faktury"
press "Nová faktura"
choose "vyfakturování objednávky"
choose "Sklad" 1
screenshot advance-order-type
press "OK"
expect list "Doklad" "Měna"
  OP260001 CZK
screenshot advance-order-picker
press "OK"
choose druh FZV
expect "Odběratel" 25063677
page "Řádky"
expect list "Název" "Počet"
  "Stůl dubový" "2,0000"
press "Uložení zápisu"
expect table poh3 doklad cisobjed typfa icoodb prijemce kcs ucet iban bic
  26200001 OP260001 4 25063677 "Sklad Alfa" 10890.00 19-2000145399/0800 CZ6508000000192000145399 GIBACZPX
expect table poh3z objednavky
  OP260001
expect table objprir nazev faktura
  "Stůl dubový" ""
  "Židle" 26100001
