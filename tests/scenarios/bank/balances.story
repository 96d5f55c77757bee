# The recomputation of the bank accounts counts every statement entry, and lists what it cannot count.
given banucty uct=2 nazev="Úvěrový účet" ucet=123/0300 mena=CZK uver=ano
given banka uct=1 doklad=V1 pv=P kcs=1000 castka=1000 zaplaceno=2.3.2026
given banka uct=1 doklad=V1 pv=V kcs=300 castka=300 zaplaceno=2.3.2026 stara=ano
given banka uct=2 doklad=U1 pv=V kcs=5000 castka=5000 zaplaceno=3.3.2026
change banucty uct=1 set prijem=1000 prijemzahr=1000 vydej=300 vydejzahr=300 stav=700 stavzahr=700
change banucty uct=2 set vydej=5000 vydejzahr=5000 stav=-5000 stavzahr=-5000

# Sound books stay as they are.
menu "Banka" "Bankovní účty"
press "Přepočet stavu jednotlivých účtů"
answer "Přejete si přepočítat stav jednotlivých bankovních účtů ?" Ano
expect table banucty uct prijem vydej stav stavzahr
  1 1000 300 700 700
  2 0 5000 -5000 -5000

given banka uct="" doklad=X1 pv=P kcs=10 castka=10
given banka uct=9 doklad=X2 pv="" kcs=20 castka=20
given banka uct=1 doklad=X3 pv="" kcs=30 castka=30
given banka uct=1 doklad=X4 pv=V kcs=800 castka=800
press "Přepočet stavu jednotlivých účtů"
answer "Přejete si přepočítat stav jednotlivých bankovních účtů ?" Ano
expect shown "Počet nalezených chyb: 4" "Doklad č.X1: neexistující bankovní účet." "Doklad č.X2: neexistující bankovní účet." "Doklad č.X3: není uvedeno, zda se jedná o příjem či výdej." "Bankovní účet 1 se dostal do záporného stavu."
screenshot bank-recomputation-faults
press "OK"
expect table banucty uct vydej stav
  1 1100 -100
  2 5000 -5000
remove banka doklad=X1
remove banka doklad=X2
remove banka doklad=X3
remove banka doklad=X4
given banucty uct=3 nazev="Devizový účet" ucet=456/0300 iban=CZ1203000000000000000456 bic=CEKOCZPP mena=EUR pocstav=10000 pocstavzah=400 roczuct=-150 stav=9850 stavzahr=400
press "Přepočet stavu jednotlivých účtů"
answer "Přejete si přepočítat stav jednotlivých bankovních účtů ?" Ano

# The accounts are summed, printed and exported.
setting cVrkFirma "Alfa s.r.o."
press "Součty"
expect totals "Počáteční stav (Měna / Kč)" "400,00" "10 000,00"
expect totals "Výdej (Měna / Kč)" "5 300,00" "5 300,00"
expect totals "Stav (Měna / Kč)" "-3 900,00" "5 550,00"
screenshot bank-accounts-totals
press "OK"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/účty"
press "OK"
expect file "$TMP/účty.pdf" "Bankovní účty" "3 Devizový účet 456/0300 EUR 400,00 9 850,00" "Celkem 5 550,00"
press "Další sestavy"
choose "Bankovní účty – IBAN a BIC"
choose "PDF"
type "Soubor" "$TMP/iban"
press "OK"
expect file "$TMP/iban.pdf" "CZ1203000000000000000456 CEKOCZPP EUR"
row 3
page "Účet"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/účet"
press "OK"
expect file "$TMP/účet.pdf" "Bankovní účet 3" "Devizový účet" "CZ1203000000000000000456" "Roční zúčt. kurz. rozdílů -150,00" "Stav účtu v Kč 9 850,00"
page "Přehled"
press "Export dat do Excelu"
choose "zkrácené tvary dokladů"
type "Soubor" "$TMP/účty.xls"
press "OK"
expect file "$TMP/účty.xlsx" "Účet" "Banka" "Č_účtu" "Stav" "Devizový účet" "456/0300"
press "Export dat do Excelu"
type "Soubor" "$TMP/plné.xls"
press "OK"
expect file "$TMP/plné.xlsx" "iban" "pripona_p" "homeformat"
expect not-in-file "$TMP/plné.xlsx" "idecislo_p" "identi_p"

# In another company the accounts come with their openings, and the statements there set the rest.
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 3"
company
open BanUcty
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table banucty uct nazev pocstav vydej stav stavzahr
  1 "Běžný účet" 0 0 0 0
  2 "Úvěrový účet" 0 0 0 0
  3 "Devizový účet" 10000 0 9850 400
