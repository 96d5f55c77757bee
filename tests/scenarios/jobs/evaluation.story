# The evaluation of jobs over two ranges of dates counts each source row of its range, and a realised row by its
# months within it.
date 31.03.2026
setting lVrkZakNotDruh ano
given zak1 zakazka=Z1 popis="Výroba stolu" datum=05.01.2026 cestovne=100
given zak1 zakazka=Z2 popis="Oprava" datum=10.02.2026
given sklpoh doklad=V26001 pv=V datum=10.02.2026
given sklpohr typ=1 oznaceni=DESKA pocetpj=1 cenarad=1000 zakazka=Z1
given sklpoh doklad=V26002 pv=V datum=10.03.2026
given sklpohr typ=2 oznaceni=MONT pocetpj=1 cenarad=400 zakazka=Z1
given sklpohr typ=1 oznaceni=SROUB pocetpj=1 cenarad=50 zakazka=Z2
given invoice doklad=FV26001 zakazka=Z1 datum=15.03.2026
  typ kcs kcraduct dan nazev
  2   2000 2000    21  Práce
# An invoice counts on the day of its accounting case.
given invoice doklad=FV26002 zakazka=Z2 datum=02.03.2026 pripad=27.02.2026
  typ kcs kcraduct dan nazev
  1   300 300      21  Šrouby
open Zak1
press "Export zakázek"
type "Pohyby od" 01.01.2026
type "Pohyby do" 28.02.2026
screenshot job-evaluation-dialog
press "OK"
choose "PDF"
type "Soubor" "$TMP/unor"
press "OK"
expect file "$TMP/unor.pdf" "Vyhodnocení zakázek" "Z1 05.01.2026 1 000,00 1 000,00" "100,00" "Z2 10.02.2026 0,00" "300,00 300,00"
press "Export zakázek"
type "Pohyby od" 01.03.2026
type "Pohyby do" 31.03.2026
press "OK"
choose "PDF"
type "Soubor" "$TMP/brezen"
press "OK"
expect file "$TMP/brezen.pdf" "Z1 05.01.2026 400,00" "400,00" "2 000,00" "2 000,00" "Z2 10.02.2026 50,00 50,00"
# A spreadsheet names the columns as other programs read them, and holds the jobs alone.
press "Export zakázek"
press "OK"
choose "Excel"
type "Soubor" "$TMP/vyhodnoceni"
press "OK"
expect file "$TMP/vyhodnoceni.xlsx" Zakazka Datum_vzniku Datum_ukonceni Naklady_celkem Material Vykony PFA Ext_nakupy VUD Ztrata_casu Cestovne Zaokr Prijmy_celkem Pokladna VFA Jine_platby
expect not-in-file "$TMP/vyhodnoceni.xlsx" Celkem
