# A printed order goes to the bank as the file does: one whose payee's account is no Czech account number (eleven
# digits here) is refused by name before its form is printed, as the domestic file refuses it, and is not marked paid.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given banprik typ=P muj_uct=1 firma="Alfa s.r.o." ucet=19-12000145399 bank=0800 castka=1210 mena=CZK var_sym=2026015 zaplatit=ano
open BanPrik
press "Tisk"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
screenshot shots-print-refuses-payee-account
expect message "Alfa s.r.o. (VS 2026015)" "19-12000145399/0800"
