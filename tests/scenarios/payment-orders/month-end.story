# At the month's end the accountant pays the received invoices and an other payable: a supplier without an account
# stops the preparation until he is left out; the orders are printed on one batch form, written to the bank's file
# from the only own account, which the send offers by itself, and marked paid.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" idecislo_p=1234567890
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=11111111 nazev="Beta a.s."
given zav1 doklad=FP-7 variabil=2026015 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=1210 castka=1210 splatnost=24.3.2026 foruhr="Převodní příkaz" uct=1 ucet=19-2000145399/0800 konstsym=0308
given zav1 doklad=FP-9 variabil=2026017 icodod=11111111 nazdod="Beta a.s." mena=CZK kcs=800 castka=800 splatnost=24.3.2026 uct=1
given zav2 doklad=OP-1 variabil=555 ico=25063677 kdo="Alfa s.r.o." kcs=300 foruhr="Převodní příkaz" splatnost=24.3.2026 ucet=19-2000145399/0800
open zav1_uhr
press "Označit vše"
screenshot month-end-preparation
press "OK"
expect message "Doklad FP-9 nemá uveden bankovní účet příjemce. Příkaz k úhradě nelze vytvořit."
expect table banprik doklad
row 2 "K úhradě"
press "Odznačit"
press "OK"
expect message "Do příkazů k úhradě bylo zapsáno dokladů: 1"
open zav2_uhr
press "Označit vše"
press "OK"
expect message "Do příkazů k úhradě bylo zapsáno dokladů: 1"

# A negative amount is refused as it is typed.
open BanPrik
row 2
page "Karta"
press "Oprava zápisu"
type "Částka" -5
expect message "Zadejte hodnotu od 0,00 do 999 999 999 999,99."
press "Obnovení původního stavu"
page "Přehled"

press "Tisk"
expect "Z účtu" "1  Fio banka"
screenshot month-end-send
press "OK"
answer "přehled příkazů" "Ne"
choose "PDF"
type "Soubor" "$TMP/hromadný"
press "OK"
answer "datum úhrady" "Ne"
expect file "$TMP/hromadný.pdf" "Hromadný příkaz k úhradě" "2501129872/2010" "19-2000145399/0800 1 210,00 2026015 0308 Alfa s.r.o." "19-2000145399/0800 300,00 555" "Celkem 1 510,00"
expect table banprik doklad zaplaceno
  FP-7 ""
  OP-1 ""

press "Vytvoření souboru příkazů pro homebanking"
expect "Z účtu" "1  Fio banka"
press "OK"
answer "přehled příkazů" "Ne"
expect message "Soubor příkazů k úhradě byl vytvořen"
answer "datum úhrady" "Ano"
expect file "$TMP/prikaz_1_20260310_001.kpc" "UHL1100326" "2 000000-2501129872 00000000151000 100326" "000019-2000145399 000000121000 0002026015 08000308" "000019-2000145399 000000030000 0000000555 0800"
expect table banprik doklad zaplaceno
  FP-7 10.3.2026
  OP-1 10.3.2026
