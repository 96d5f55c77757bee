# The pain.001 file pays the IBAN that the order holds; an IBAN whose check digits fail is refused by name before
# anything is written, as the domestic file refuses an account that fails its own, rather than sent to the bank.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ6420100000002501129872 bic=FIOBCZPP homeformat=2
given banprik typ=P muj_uct=1 firma="Beta s.r.o." ucet=19-2000145399 bank=0800 iban=CZ0008000000192000145399 castka=500 mena=CZK var_sym=2026016 zaplatit=ano
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
screenshot shots-pain-iban-check-digits
expect message "Beta s.r.o. (VS 2026016)" "CZ0008000000192000145399"
