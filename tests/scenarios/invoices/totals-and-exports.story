# The invoices on the list are summed, paid, overpaid and remaining apart, and exported in four layouts.
include company.steps
given invoice doklad=26100001 datum=1.3.2026 nazodb="Alfa s.r.o." zaplkcs=1210 zaplcastka=1210 zaplaceno=ano
  nazev pocet kcs dan
  Servis 1 1000 21
given poh1p zapldatum=5.3.2026 zaplzpusob=Banka zapldoklad=B0 zaplkcs=1210 zaplcastka=1210
given invoice doklad=26100002 datum=2.3.2026 nazodb="Beta a.s." zaplkcs=300 zaplcastka=300
  kcs dan
  200 21
given poh1p zapldatum=5.3.2026 zaplzpusob=Banka zapldoklad=B1 zaplkcs=300 zaplcastka=300
given invoice doklad=26100003 datum=3.3.2026 nazodb="Alfa s.r.o." dobropis=ano
  kcs dan
  -100 21
given invoice doklad=26100004 datum=4.3.2026 nazodb="Gama GmbH" mena=EUR kurz=25 radkycizi=ano zaplkcs=2480 zaplcastka=100 zaplaceno=ano
  kcs dan
  100 0
given poh1p zapldatum=6.3.2026 zaplzpusob=Banka zapldoklad=B2 zaplkcs=2480 zaplcastka=100
open Poh1
press "Součty"
screenshot invoice-totals
expect totals "Počet záznamů" 4
expect totals "Celkem v Kč" "3 831,00" "3 990,00" "58,00" "-121,00"
expect totals "Sazba 0%" "2 500,00" "0,00" "2 500,00" ""
expect totals "Sazba 21%" "1 100,00" "0,00" "1 100,00" "231,00"
expect totals "Celkem" "3 600,00" "0,00" "3 600,00" "231,00"
screenshot invoice-totals
press "OK"

press "Export dat do Excelu"
choose "zkrácené hlavičky + platby"
choose "CSV"
type "Soubor" platby.xls
press "OK"
expect file "$TMP/platby.csv" "Č_faktury" "Zapl_Kč" "26100002" "B1" "300.00" "26100004" "2480.00"
expect not-in-file "$TMP/platby.csv" 26100003
press "Export dat do Excelu"
choose "zkrácené hlavičky + řádky"
type "Soubor" řádky.xls
press "OK"
expect file "$TMP/řádky.xlsx" "Č_faktury" "Označení" "26100001" "Servis"

# The semicolon batches are numbered from 1 on each working date, and a credit note lowers the total.
press "Zakázkový export faktur"
type "Soubor" dávka
press "OK"
expect message "Export proběhl úspěšně."
expect file "$TMP/dávka.csv" ;1;10.03.2026;;;;;;;1431.00 ;1;20260310; 1210.00 -121.00 EUR 100.00
press "Zakázkový export faktur"
type "Soubor" dávka2
press "OK"
expect message "Export proběhl úspěšně."
expect file "$TMP/dávka2.csv" ;2;10.03.2026;
expect setting ivrkfaktuni 2
date 11.3.2026
press "Zakázkový export faktur"
type "Soubor" dávka3
press "OK"
expect message "Export proběhl úspěšně."
expect file "$TMP/dávka3.csv" ;1;11.03.2026;
