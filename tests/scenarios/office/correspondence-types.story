# The correspondence types carry the postal tariff; the list refuses neither an empty nor a repeated code.
given posta3 typ=DOP nazev="Dobírka" s_do50g=20 s_do200g=25 s_nad50000=6
open Posta3
press "Nový zápis"
expect s_do50g "0,00"
expect p_za1000 "0,00"
press "Uložení zápisu"
press "Nový zápis"
type typ DOP
type nazev "Dobírka doporučeně"
type s_do200g 31,50
screenshot correspondence-type
press "Uložení zápisu"
expect table posta3 typ nazev s_do200g
  DOP Dobírka 25.00
  "" "" 0.00
  DOP "Dobírka doporučeně" 31.50
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/sazebnik"
press "OK"
expect file "$TMP/sazebnik.pdf" "Poštovní sazebník" "Dobírka doporučeně" "31,50"
expect not-in-file "$TMP/sazebnik.pdf" "25,00"
