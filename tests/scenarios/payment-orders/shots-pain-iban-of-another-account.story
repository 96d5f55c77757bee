# An order's Czech IBAN and its Czech account number name one account: the pain.001 file, which pays the IBAN, refuses
# an order whose IBAN is that of another account, by name, as the domestic file pays the number, so that one order
# never pays two accounts by the format of the own account.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ6420100000002501129872 bic=FIOBCZPP homeformat=2
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-2000145399 bank=0800 iban=CZ4420100000002600112233 castka=1210 mena=CZK var_sym=2026015 zaplatit=ano
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
screenshot shots-pain-iban-of-another-account
expect message "Alfa s.r.o. (VS 2026015)" "CZ4420100000002600112233" "19-2000145399/0800"
