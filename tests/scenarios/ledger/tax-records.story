# Tax records have their two journals in place of the ledger.
company tax-records
given uct8 doklad=P1 datpripad=2.2.2026 firma="Beta a.s." obsah="Tržba" kcs=1210
given uct8r sloupec=2.02. pv=P text=Montáž kcs=1000
given uct8r sloupec=4.01. pv=P text=DPH kcs=210
given uct8 doklad=V1 datpripad=1.2.2026 obsah="Nákup" kcs=300
given uct8r sloupec=3.01. pv=V text=Šrouby kcs=300
given uct9 doklad=F1 datpripad=5.2.2026 kcs=500
given uct9r sloupec=2.01. pv=P kcs=500

menu "Účetnictví" "Peněžní deník"
row 1 "Č.dokladu"
screenshot ledger-cash-journal
press "Součty"
expect totals "Příjmy − výdaje" "910,00"
press "OK"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/peněžní"
press "OK"
expect file "$TMP/peněžní.pdf" V1 Šrouby P1 Montáž "Celkem 1 210,00 300,00"

menu "Účetnictví" "Deník očekávaných zápisů"
press "Další sestavy"
choose "Deník očekávaných zápisů po sloupcích"
choose "PDF"
type "Soubor" očekávané
press "OK"
# A total that sums to nothing says so, though the lines leave their zeros blank.
expect file "$TMP/očekávané.pdf" "2.01. Prodej zboží" F1 "500,00 500,00" "2.01. Prodej zboží celkem 500,00 0,00 500,00 0,00"
expect file "$TMP/očekávané.pdf" "Celkem 500,00 0,00 500,00 0,00"

menu "Účetnictví" "Definice příjmů a výdajů"
find 3.01
press "Vymazání zápisu"
expect message "Sloupec nelze vymazat!"
