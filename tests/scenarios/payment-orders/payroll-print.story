# The payroll edition prints its orders without the test of payees, leaving none out, and offers the overview after
# the forms.
setting cNazevProduktu "Kolt MZD"
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given banprik typ=P zdroj="Přijaté faktury" firma="Nový Jan" var_sym=12A ucet=19-2000145399 bank=0800 castka=800 mena=CZK muj_uct=1 zaplatit=ano
open BanPrik
press "Tisk"
choose "Z účtu" 1
press "OK"
choose "PDF"
type "Soubor" "$TMP/mzdy"
press "OK"
answer "přehled příkazů" "Ne"
answer "datum úhrady" "Ano"
expect file "$TMP/mzdy.pdf" "Jednotlivý příkaz k úhradě" "Nový Jan" "800,00"
expect table banprik zaplaceno
  10.3.2026
