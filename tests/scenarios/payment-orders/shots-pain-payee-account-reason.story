# The pain.001 file refuses an order whose payee's account is no Czech account number, as the domestic file does; it
# says which account and what is wrong with it, so that the user knows what to mend, not only that no IBAN was found.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ6420100000002501129872 bic=FIOBCZPP homeformat=2
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-12000145399 bank=0800 castka=1210 mena=CZK var_sym=2026015 zaplatit=ano
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
screenshot shots-pain-payee-account-reason
expect message "Alfa s.r.o. (VS 2026015)" "19-12000145399/0800" "nemá tvar českého čísla účtu"
