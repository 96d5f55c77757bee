# A credit transfer in euros from the company's account at a Slovak bank, whose number with its bank code has the same
# shape and check digits as a Czech one: the file debits the account's Slovak IBAN, which is that of its number, and
# is written.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=5024990005/0900 mena=EUR nazev="Slovenská sporiteľňa" iban=SK7209000000005024990005 bic=GIBASKBX homeformat=2 devizovy=ano
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-2000145399 bank=0800 castka=100 mena=EUR var_sym=2026015 zaplatit=ano
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "Soubor příkazů k úhradě byl vytvořen"
answer "datum úhrady" "Ne"
expect file "$TMP/prikaz_1_20260310_001.xml" "pain.001.001.03" "<IBAN>SK7209000000005024990005</IBAN>" "<IBAN>CZ6508000000192000145399</IBAN>"
