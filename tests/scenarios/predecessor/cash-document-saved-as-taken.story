# The predecessor's cash book keeps the day of the payment but no date of the taxable supply, which the register keeps
# and its save asks of every document within VAT. The books give it the day of the payment, as the window does when
# that day is typed, so that a document taken over is saved again as it came, the day after the take-over.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1331 0 2331
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Zaklad0 Ex Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 0 0 0 "" 1 25100001 "Úhrada faktury" 3
  POK250002 PP 21.11.2025 21.11.2025 P "" 121 100 21 0 "" 0 "" "Prodej odřezků" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The sale of offcuts is opened and saved without a change.
open Poklad
row 2
press "Oprava dokladu"
page "Doklad"
press "Uložení zápisu"
# Its content corrected, it saves too, and keeps its figures.
press "Oprava dokladu"
type obsah "Prodej odřezků a pilin"
press "Uložení zápisu"
expect table poklad doklad obsah uskut kcs zaklad22 zaklad22c dan22 dan22c
  POK250001 "Úhrada faktury"         20.11.2025 1210.00   0.00   0.00  0.00  0.00
  POK250002 "Prodej odřezků a pilin" 21.11.2025  121.00 100.00 100.00 21.00 21.00
