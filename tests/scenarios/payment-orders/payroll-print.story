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

# The file for home banking is checked against the register in every edition, the payroll edition included.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set iban=CZ6420100000002501129872 bic=FIOBCZPP homeformat=2
change banprik set zaplaceno=""
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
choose "nevynechat nic"
press "OK"
expect message "Soubor příkazů k úhradě byl vytvořen"
answer "datum úhrady" "Ano"
expect file "$TMP/prikaz_1_20260310_001.xml" "pain.001.001.03" "<NbOfTxs>1</NbOfTxs>" "<CtrlSum>800.00</CtrlSum>"

# Its card neither offers the partner search nor looks the payee's account up among the partners, so a payee keeps
# the name typed for him.
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=19-2000145399/0800
press "Nový zápis"
choose "Účet" 1
type "Číslo účtu" 19-2000145399
type "/" 0800
expect "Firma" ""
expect hidden "Vyhledání firmy v Číselníku organizací."
screenshot payroll-order
press "Obnovení původního stavu"

# The payroll edition keeps the orders in the rights area of other code lists, not in that of the bank.
user mzdová 100 Banka=0 CisJine=40
open BanPrik
press "Vymazání data úhrady."
expect table banprik zaplaceno
  ""
user bankéř 100 Banka=40 CisJine=30
open BanPrik
press "Vymazání data úhrady."
expect message "Vaše přístupová práva nepovolují měnit příkazy k úhradě."
