# The domestic payment file names the bank's client; an own account without that number gives no file, and the user is
# told where to set it.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav1 doklad=FP-7 variabil=2026015 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=1210 castka=1210 splatnost=24.3.2026 foruhr="Převodní příkaz" uct=1 ucet=19-2000145399/0800 konstsym=0308
open zav1_uhr
press "Označit"
press "OK"
expect message "Do příkazů k úhradě bylo zapsáno dokladů: 1"
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "Bankovní účet 1 nemá vyplněno identifikační číslo klienta pro homebanking. Doplňte je v Bankovních účtech, v poli Identifikační číslo."
expect table banprik zaplaceno
  ""

change banucty uct=1 set idecislo_p=1234567890
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "Soubor příkazů k úhradě byl vytvořen"
answer "datum úhrady" "Ano"
expect file "$TMP/prikaz_1_20260310_001.kpc" "UHL1100326" "1234567890" "1 1501 001000 2010"
