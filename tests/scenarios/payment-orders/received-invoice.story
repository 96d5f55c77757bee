# A received invoice becomes a payment order, which goes to the bank as a home-banking file and is marked paid.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" idecislo_p=1234567890
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav1 doklad=FP-7 variabil=2026015 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=1210 castka=1210 splatnost=24.3.2026 foruhr="Převodní příkaz" uct=1 ucet=19-2000145399/0800 konstsym=0308
given zav1 doklad=FP-8 variabil=2026016 icodod=11111111 nazdod="Beta a.s." mena=CZK kcs=500 castka=500 splatnost=24.3.2026 uct=1 ucet=2000145399/0800 tst_stav=2 tbu_stav=1
open zav1_uhr
expect list "Č.faktury" "Var.symbol" "Bez pozastávek" "Účet"
  FP-7 2026015 "1 210,00" 19-2000145399/0800
  FP-8 2026016 "500,00"   2000145399/0800
# The supplier's number is coloured by his reliability as a VAT payer, the account by its publication.
screenshot order-preparation-colours
sort "IČO"
expect list "Č.faktury"
  FP-8
  FP-7
sort "Dodavatel"
expect list "Č.faktury"
  FP-7
  FP-8
press "Označit"
expect list "K úhradě" "Č.faktury"
  "1 210,00" FP-7
screenshot order-preparation
press "OK"
expect message "Do příkazů k úhradě bylo zapsáno dokladů: 1"
expect table banprik typ zdroj doklad firma ico ucet bank castka mena var_sym kon_sym zapldne muj_uct muj_ucet muj_bank zaplatit
  P "Přijaté faktury" FP-7 "Alfa s.r.o." 25063677 19-2000145399 0800 1210.00 CZK 2026015 0308 24.3.2026 1 2501129872 2010 ano
expect table zav1 doklad=FP-7 uhradit uhradcast odeslano dodeslano
  ano 1210.00 ano 10.3.2026

open BanPrik
page "Karta"
screenshot payment-order-card
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "Soubor příkazů k úhradě byl vytvořen"
answer "datum úhrady" "Ano"
expect table banprik zaplaceno tst_stav tbu_stav
  10.3.2026 0 0
expect file "$TMP/prikaz_1_20260310_001.kpc" "UHL1100326" "1234567890" "1 1501 001000 2010" "2 000000-2501129872 00000000121000 100326" "000019-2000145399 000000121000 0002026015 08000308 0000000000" "3 +" "5 +"
