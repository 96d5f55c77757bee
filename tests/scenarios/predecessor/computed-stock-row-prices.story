# The predecessor keeps a stock document flat, a record to each of its rows, with the row's quantity and its amounts at
# the stock price and at the sale's, but neither the price of one unit nor the row's place in the document. The
# register keeps both: a unit price is the row's amount over its quantity, and the rows are numbered in the order that
# they came, as the books compute them for the rows of invoices taken over; neither is a silent nought. A row without
# a quantity is not divided by it: its unit prices are its amounts.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/MAT3.DBF Mat3
  Doklad Datum Zakazka IcoOdb NazOdb Sklad Material Nazev Pocet Kcs ProdKcs
  V250001 02.12.2025 Z001 45274649 "Beta a.s." 001 HR01 "Hranoly" 10 450 600
  V250001 02.12.2025 Z001 45274649 "Beta a.s." 001 PR01 "Prkna" 20 300 400
  V250001 02.12.2025 Z001 45274649 "Beta a.s." 001 DOPR "Doprava" 0 30 50

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dopočteno, protože to tabulky předchůdce nemají:" "Skladové doklady: tabulka Mat3 předchůdce nevede ceny řádků za jednotku; „Skladová cena“ řádků je proto dopočtena z částky řádku ve skladové ceně a jeho množství." "Skladové doklady: tabulka Mat3 předchůdce nevede ceny řádků za jednotku; „Cena“ a „Cena po slevě“ řádků jsou proto dopočteny z prodejní částky řádku a jeho množství." "Skladové doklady: tabulka Mat3 předchůdce nevede pořadí řádků v dokladu; „Poř.č.“ řádků je proto dáno jejich pořadím v tabulce."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

open SklVyd
expect list Doklad Datum Sklad
  V250001 02.12.2025 001
page "Řádky"
expect list Označení Množství "Cena po slevě" Celkem
  HR01 10,0000 60,0000 600,00
  PR01 20,0000 20,0000 400,00
  DOPR 0,0000 50,0000 50,00
expect table sklpohr oznaceni pc pocetpj cenapj0 cenapj cenapjs cenarad kcrad
  HR01 1 10.000 45.00 60.00 60.00 450.00 600.00
  PR01 2 20.000 15.00 20.00 20.00 300.00 400.00
  DOPR 3 0.000 30.00 50.00 50.00 30.00 50.00
