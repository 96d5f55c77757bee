# An order names one payee's account: a domestic number with its Czech bank code beside a foreign IBAN names two, and
# the domestic file would pay the number while the credit transfer pays the IBAN. The credit transfer refuses it by
# name, as it refuses a Czech IBAN of another account, and writes no file.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ6420100000002501129872 bic=FIOBCZPP homeformat=2
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-2000145399 bank=0800 iban=DE89370400440532013000 castka=1210 mena=CZK var_sym=2026015 zaplatit=ano
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "Alfa s.r.o. (VS 2026015)" "DE89370400440532013000" "19-2000145399/0800"
