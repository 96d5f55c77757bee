# The user chooses between two invoices of one symbol before the statement is saved; a broken file is refused.
needs samples
# The statement is of 2014, and so are the books.
setting cVrkRok 2014
given cisico ico=25063677 nazev="Alfa s.r.o."
change banucty uct=1 set ucet=12345/0100 mena=CZK nazev="Test banka" prefix=V pocstav=1000 pocstavzah=1000 stav=1000 stavzahr=1000
given invoice doklad=26100001 variabil=11 druh=FV datum=1.1.2014 splatnost=20.1.2014 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  400 0
given invoice doklad=26100002 variabil=11 druh=FV datum=1.1.2014 splatnost=20.1.2014 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  400 0
given zav1 doklad=FP2600001 variabil=21 druh=FP datum=1.1.2014 splatnost=20.1.2014 icodod=25063677 nazdod="Alfa s.r.o." kurz=1 kcs=600 castka=600 zaklad0=600 zaklad0c=600
open Banka

press "Import elektronického výpisu"
write "Soubor výpisu" $SAMPLES/bank/made-up.gpc
press "Další >"
expect message "Výpis nelze načíst: řádek 1 má na pozici 40 neplatné datum 012340."
write "Soubor výpisu" $SAMPLES/bank/debit-credit.gpc
screenshot bank-import-file
press "Další >"
expect list "Variab.s." "Evidence" "Doklad" "Nalezeno dokladů"
  11 "" "" 2
  21 FAK FP2600001 1
row 1 "Variab.s."
press "Vybrat doklad…"
row 2 "Doklad"
press "OK"
expect list "Variab.s." "Evidence" "Doklad"
  11 FAK 26100002
  21 FAK FP2600001
screenshot bank-import-chosen
press "Uložit"
expect message "Počet uložených položek výpisu: 2"
expect table poh1 doklad zaplkcs
  26100001 0.00
  26100002 400.00
expect table zav1 zaplkcs
  600.00
# Each entry keeps the counter-account that the bank reported, whatever the partner of what it pays has.
expect table banka doklad pv kcs ucet
  V002 P 400.00 156789/1000
  V002 V 600.00 256789/2000
