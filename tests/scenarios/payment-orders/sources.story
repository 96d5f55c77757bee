# Orders are prepared from every register that pays: received advance invoices, other and recurring payables, customs
# declarations, and refunds of an overpaid and of a corrective issued invoice. A payment abroad goes to the foreign
# orders, and a file in the international format carries crowns and euros.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ6420100000002501129872 bic=FIOBCZPP homeformat=2
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=19-2000145399/0800
given cisico ico=00001 nazev="Celní úřad Praha" ucet=2000145399/0800
given zav3 doklad=ZP-1 variabil=3001 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=500 castka=500 zaplcastka=100 zaplkcs=100 splatnost=15.3.2026
given zav3p zapldatum=1.3.2026 zaplzpusob=Banka zaplkcs=100 zaplcastka=100
given zav2 doklad=OZ-1 variabil=2001 ico=25063677 kdo="Alfa s.r.o." kcs=2000 foruhr="Převodní příkaz" splatnost=16.3.2026
given zav2 doklad=OZ-2 variabil=2002 ico=25063677 kdo="Alfa s.r.o." kcs=900 foruhr="Hotově" splatnost=16.3.2026
given zav_jcd doklad=JCD-1 variabil=26CZ01 icocel=00001 nazcel="Celní úřad Praha" kcs=1850 zaplkcs=850 foruhr="Převodní příkaz" splatnost=17.3.2026
given zavp_jcd zapldatum=1.3.2026 zaplzpusob=Banka zaplkcs=850
given zav4 evidcis=NAJ-1 variabil=4001 ico=25063677 firma="Alfa s.r.o." splatkauhr=5000 prvsplatka=31.1.2026 perioda=měsíc zaplsplat=1 foruhr="Převodní příkaz" odeslano=ano
given poh1 doklad=FV-1 variabil=1001 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kcs=1000 castka=1000 zaplkcs=1002 zaplcastka=1002 zbyvac=-2
given poh1p zapldatum=1.3.2026 zaplzpusob=Banka zaplkcs=1002 zaplcastka=1002
given poh1 doklad=FV-2 variabil=1002 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kcs=-1500 castka=-1500 zbyvac=-1500 dobropis=ano
given zav1 doklad=FP-EU variabil=5001 icodod=25063677 nazdod="Alfa s.r.o." mena=EUR kurz=25 kcs=2500 castka=100 iban=DE89370400440532013000 bic=COBADEFFXXX splatnost=18.3.2026

open zav3_uhr
press "Označit vše"
press "OK"
expect message "zapsáno dokladů: 1"
open zav2_uhr
expect list "Doklad" "Věřitel" "Částka Kč"
  OZ-1 "Alfa s.r.o." "2 000,00"
press "Označit"
press "OK"
expect message "zapsáno dokladů: 1"
open zavj_uhz
expect list "Číslo JCD" "Celnice" "Částka Kč"
  JCD-1 "Celní úřad Praha" "1 850,00"
press "Označit"
press "OK"
expect message "zapsáno dokladů: 1"
# Opening the window of recurring payables moves the card to its current instalment.
open zav4_uhr
expect list "Evid.číslo" "Splatnost" "Splátka Kč"
  NAJ-1 28.02.2026 "5 000,00"
press "Označit"
press "OK"
expect message "zapsáno dokladů: 1"
open poh1_uhr
expect list "Č.faktury" "Odběratel"
  FV-1 "Alfa s.r.o."
  FV-2 "Alfa s.r.o."
press "Označit vše"
expect list "K úhradě" "Č.faktury"
  "2,00"     FV-1
  "1 500,00" FV-2
press "OK"
expect message "zapsáno dokladů: 2"
open zav1_uhr
press "OK"
open zav1_uhz
expect list "Č.faktury" "Měna"
  FP-EU EUR
press "Označit"
press "OK"
expect message "zapsáno dokladů: 1"

expect table banprik zdroj doklad firma ucet bank castka mena zapldne
  "Přijaté zálohové faktury" ZP-1  "Alfa s.r.o."      19-2000145399 0800 400.00  CZK 15.3.2026
  "Ostatní závazky"          OZ-1  "Alfa s.r.o."      19-2000145399 0800 2000.00 CZK 16.3.2026
  "Evidence JCD"             JCD-1 "Celní úřad Praha" 2000145399    0800 1000.00 CZK 17.3.2026
  "Opakující se závazky"     NAJ-1 "Alfa s.r.o."      19-2000145399 0800 5000.00 CZK 28.2.2026
  "Vydané faktury"           FV-1  "Alfa s.r.o."      19-2000145399 0800 2.00    CZK ""
  "Vydané faktury"           FV-2  "Alfa s.r.o."      19-2000145399 0800 1500.00 CZK ""
expect table banpri_z zdroj doklad iban bic castka mena
  "Přijaté faktury ze zahraníčí" FP-EU DE89370400440532013000 COBADEFFXXX 100.00 EUR
expect table zav4 odeslano splatnost uhradkcs
  ano 28.2.2026 5000.00

# The foreign orders are listed in a register of their own.
open BanPri_z
expect list "Ve prospěch" "Částka" "Měna"
  "Alfa s.r.o." "100,00" EUR
expect hidden "Tisk" "Vytvoření souboru příkazů pro homebanking"
screenshot foreign-orders

# The international format carries what the register sends, and the orders are dated paid on Yes.
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
choose "nevynechat nic"
press "OK"
expect message "Soubor příkazů k úhradě byl vytvořen"
answer "datum úhrady" "Ano"
expect file "$TMP/prikaz_1_20260310_001.xml" "pain.001.001.03" "<NbOfTxs>6</NbOfTxs>" "<CtrlSum>9902.00</CtrlSum>" "<IBAN>CZ6420100000002501129872</IBAN>" "<BIC>FIOBCZPP</BIC>" "<EndToEndId>VS3001</EndToEndId>" "Ccy=\"CZK\">400.00</InstdAmt>" "<IBAN>CZ6508000000192000145399</IBAN>"
expect table banprik zaplaceno
  10.3.2026
  10.3.2026
  10.3.2026
  10.3.2026
  10.3.2026
  10.3.2026
