# The predecessor's cash book keeps its documents in crowns alone, with no currency and no breakdown in the
# document's currency. The register keeps that breakdown beside the one in crowns: its totals show both, and the
# document's save and its self-assessment read the one in its currency. A document in crowns at the rate 1 has the
# same figures in both, as the books compute them; none is a silent nought.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1331 0 2331
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Zaklad0 Ex Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 0 0 0 "" 1 25100001 "Úhrada faktury" 3
  POK250002 PP 21.11.2025 21.11.2025 P "" 121 100 21 0 "" 1 "" "Prodej odřezků" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dopočteno, protože to tabulky předchůdce nemají:" "Pokladní deník: tabulka Poklad předchůdce nevede měnu dokladů; doklady jsou proto v CZK v kurzu 1 a jejich částky v měně dokladu jsou dopočteny jako částky v Kč."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The cash book's totals: the bases and taxes in the document's currency are those in crowns.
open Poklad
press "Součty"
expect totals "Základ - 21%" "100,00" "0,00" "100,00" "0,00"
expect totals "DPH - 21%" "21,00" "0,00" "21,00" "0,00"
press "OK"
expect table poklad doklad mena kurz castka zaklad22 zaklad22c dan22 dan22c
  POK250001 CZK 1.0000 1210.00   0.00   0.00  0.00  0.00
  POK250002 CZK 1.0000  121.00 100.00 100.00 21.00 21.00
# Its one item, which the document's rows page shows, has them too.
expect table pokladr kcs zaklad22 zaklad22c dan22 dan22c
  1210.00   0.00   0.00  0.00  0.00
   121.00 100.00 100.00 21.00 21.00
