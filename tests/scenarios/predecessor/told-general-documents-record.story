# The predecessor's general accounting documents come as they were, and the list names what their window asks of
# every document at its save: its direction, and for a receipt or an expenditure the day of its taxable supply and its
# type of tax document. A document outside VAT needs only the day of its accounting case, which its journal entry
# gives it.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT X "Interní doklady" "" ""
given predecessor-file $TMP/PEL/DATA/UCT5.DBF Uct5
  Doklad Druh Datum Pv Kdo Obsah Kcs Zaklad0 Zaklad23 Dan23 Denik
  12 INT 30.12.2025 N ""          "Nájem prosinec"  300  300    0   0 6
  14 INT 20.12.2025 "" "Beta a.s." "Bez směru"      100  100    0   0 0
  15 INT 21.12.2025 P "Beta a.s."  "Přefakturace"  1210    0 1000 210 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-told-general-documents-record
expect message "Všeobecné účetní doklady, doklad 14: Položka " "příjem/výdej/nezahrnovat" "Všeobecné účetní doklady, doklad 15: Datum uskutečnění zdanitelného plnění nemůže být prázdné!" "Všeobecné účetní doklady, doklad 15: Typ daňového dokladu musí být vyplněn!" "Tyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table uct5 doklad pv uskut ex
  12 N  31.12.2025 ""
  14 "" ""         ""
  15 P  ""         ""
