# The predecessor's asset record may hold fields that the card's depreciation and appreciation lines have too, such
# as a note or the depreciation before the price limit shortened it. The lines that the take-over makes of the
# record take them, as the asset does; the date, the period, the document "Převod" and the amounts stay those that
# the take-over gives each line, whatever the record holds under the same names.
include pelmar-company.steps
# The saw of the company, depreciated by 400 (450 before the limit) and appreciated twice in 2024.
given predecessor-file $TMP/PEL/DATA/ZAP1.DBF Zap1 with Poznamka:C40 NezkrOdpis:N18.2 Datum:D Obdobi:C7 Doklad:C12 Odpis:N18.2 UctOdpis:N18.2 Kcs:N18.2
  Invent Nazev Skupina DatPor DatUved Porizov Poriz_uct Opravky UcOpravky Zhod1_kcs Zhod1_dat Zhod2_kcs Zhod2_dat Poznamka NezkrOdpis Datum Obdobi Doklad Odpis UctOdpis Kcs
  0001 "Pila pásová" 2 10.02.2022 01.03.2022 900 900 400 380 100 15.06.2024 50 10.09.2024 "Dílna v Mělníku" 450 20.01.2025 01/2025 ZAP-7 999 888 777

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

open Maj1
row 1
page "Karta"
expect "Poznámka" "Dílna v Mělníku"
expect "Oprávky" "400,00"
expect "Zůstatková cena" "650,00"

# The depreciation so far, at the end of the year before the processed one.
page "Odpisy"
expect list Datum Období Doklad "Daňové odpisy" "Účetní odpisy" "Nezkrácený odpis"
  31.12.2024 12/2024 Převod "400,00" "380,00" "450,00"
expect table maj1r datum obdobi doklad odpis uctodpis nezkrodpis
  31.12.2024 12/2024 Převod 400.00 380.00 450.00
screenshot asset-lines-share-fields-depreciation

# Each appreciation, with the asset's note.
page "Zhodnocení"
expect list Datum Doklad Poznámka Částka
  15.06.2024 Převod "Dílna v Mělníku" "100,00"
  10.09.2024 Převod "Dílna v Mělníku" "50,00"
expect table maj1z datum doklad poznamka kcs
  15.06.2024 Převod "Dílna v Mělníku" 100.00
  10.09.2024 Převod "Dílna v Mělníku"  50.00
screenshot asset-lines-share-fields-appreciation
