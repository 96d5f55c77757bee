# A payee without a VAT number is no payer whom the register of VAT payers could name: his order is marked untested
# and sent without a question. Printed from the card, the order goes through the send like all others.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=12345678 nazev="Nový Jan"
given banprik typ=P zdroj="Přijaté faktury" ico=12345678 firma="Nový Jan" var_sym=1001 ucet=19-2000145399 bank=0800 castka=800 mena=CZK muj_uct=1 zaplatit=ano tst_stav=1 tbu_stav=1
serve cAdresaPlatciDph nothing
open BanPrik
page "Karta"
press "Tisk"
expect window "Tisk příkazu k úhradě"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
choose "PDF"
type "Soubor" "$TMP/jednotlivý"
press "OK"
answer "datum úhrady" "Ano"
expect file "$TMP/jednotlivý.pdf" "Jednotlivý příkaz k úhradě" "19-2000145399/0800" "Nový Jan" "800,00"
expect table banprik tst_stav tst_date tbu_stav tbu_date zaplaceno
  0 "" 0 "" 10.3.2026
expect requests cAdresaPlatciDph 0
