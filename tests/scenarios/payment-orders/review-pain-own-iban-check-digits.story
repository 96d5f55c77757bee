# The credit transfer debits the own account by its IBAN: one whose check digits fail is refused before anything is
# written, as the domestic file holds the own account to the rule of its number.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ0020100000002501129872 bic=FIOBCZPP homeformat=2
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-2000145399 bank=0800 castka=1210 mena=CZK var_sym=2026015 zaplatit=ano
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "CZ0020100000002501129872" "nemá správné kontrolní číslice"
