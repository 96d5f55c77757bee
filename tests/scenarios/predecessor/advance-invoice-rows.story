# The predecessor keeps an advance invoice's row with its unit price and its amount, which are also those after the
# discount, as of an invoice's row: the row comes over with its price after the discount, its amounts and what it
# posts, and a reprint of the advance invoice asks for the price that was invoiced.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH3.DBF Poh3 with Zaklad23:N18.2 Dan23:N18.2
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs Zaklad23 Dan23 KonecnaFa Zrusena
  25300001 FV1 01.12.2025 45274649 "Beta a.s." 25300001 1210 0 1000 210 "" ne
given predecessor-file $TMP/PEL/DATA/FAKTU3.DBF Faktu3
  Doklad Text Pocet Cena Kcs Dan
  25300001 "Hranoly na pergolu" 2 500 1000 21

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table poh3r nazev pc pocet cena cenapjs cenarad kcs kcrad kcraduct
  "Hranoly na pergolu" 1 2.000 500.00 500.00 1000.00 1000.00 1000.00 1000.00

open Poh3
page "Přehled"
row 1
page "Řádky"
expect list "Název" "Počet" "Cena po slevě" "Kč bez DPH"
  "Hranoly na pergolu" "2,0000" "500,0000" "1 000,00"
page "Faktura"
press "Tisk"
answer "Přesto fakturu tisknout?" Ano
choose "PDF"
type "Soubor" "$TMP/zaloha"
press "OK"
expect file "$TMP/zaloha.pdf" "Zálohová faktura č. 25300001" "Hranoly na pergolu 2 500,00 21 % 1 000,00"
