# The own account's card holds its number with the bank code and an IBAN typed after it, which is a sound IBAN of
# another account. The domestic file debits the number, the credit transfer the IBAN: the same orders would be paid
# from two accounts by the format chosen. As for the payee, an IBAN beside a number with its bank code must be that
# number's own, and the credit transfer should refuse it, saying which IBAN the number has, before anything is written.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ6508000000192000145399 bic=FIOBCZPP homeformat=2
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-2000145399 bank=0800 castka=1210 mena=CZK var_sym=2026015 zaplatit=ano
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "CZ6508000000192000145399" "2501129872/2010"
