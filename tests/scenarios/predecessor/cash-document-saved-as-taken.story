# The predecessor's cash book keeps the day of the payment but no date of the taxable supply, which the register keeps
# and its save asks of every document within VAT. The books give it the day of the payment, as the window does when
# that day is typed, so that a document taken over is saved again as it came, the day after the take-over.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 2541 742 2799
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Zaklad0 Ex Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 0 0 0 "" 1 25100001 "Úhrada faktury" 3
  POK250002 PP 21.11.2025 21.11.2025 P "" 121 100 21 0 "" 0 "" "Prodej odřezků" 0
  POK250003 VP 22.11.2025 22.11.2025 V "" 242 200 42 0 "" 0 "" "Pilové kotouče" 0
  POK250004 VP 23.11.2025 23.11.2025 V "" 500 0 0 500 "D2" 0 "" "Pojištění dílny" 0
  POK250005 PP 24.11.2025 24.11.2025 P "" 1210 1000 210 0 "" 1 25300001 "Záloha na pergolu" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dopočteno, protože to tabulky předchůdce nemají:" "Pokladní deník: tabulka Poklad předchůdce nevede datum uskutečnění zdanitelného plnění; „Uskut.zd.pl.“ je proto dáno datem zaplacení, jak je dává pokladní doklad." "Pokladní deník: tabulka Poklad předchůdce nevede nárok na odpočet DPH; „Nárok“ je proto dán jako novému dokladu: X příjmům, výdajům 1, je-li firma plátcem DPH a typ dokladu to připouští, jinak 0."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The sale of offcuts is opened and saved without a change.
open Poklad
row 2
press "Oprava dokladu"
page "Doklad"
press "Uložení zápisu"
# The predecessor's document kinds give no accounts to post by, which the save of the posting says; it saves.
expect message "V zaúčtování dokladu POK250002 chybí účet. Doplňte jej."
# Its content corrected, it saves too, and keeps its figures.
press "Oprava dokladu"
type obsah "Prodej odřezků a pilin"
press "Uložení zápisu"
expect message "V zaúčtování dokladu POK250002 chybí účet. Doplňte jej."
expect table poklad doklad obsah uskut kcs zaklad22 zaklad22c dan22 dan22c
  POK250001 "Úhrada faktury"         20.11.2025 1210.00   0.00   0.00  0.00  0.00
  POK250002 "Prodej odřezků a pilin" 21.11.2025  121.00 100.00 100.00 21.00 21.00
  POK250003 "Pilové kotouče"         22.11.2025  242.00 200.00 200.00 42.00 42.00
  POK250004 "Pojištění dílny"        23.11.2025  500.00   0.00   0.00  0.00  0.00
  POK250005 "Záloha na pergolu"      24.11.2025 1210.00 1000.00 1000.00 210.00 210.00
# The payment of the invoice carries no VAT of its own; the advance paid in cash, which has its VAT, is a tax document. The deduction right is the one that the window gives a new
# document: none to a receipt, the right in full to the purchase of a VAT payer, none in the return to the exempt
# insurance.
expect table poklad doklad ex narok
  POK250001 OS X
  POK250002 D1 X
  POK250003 D1 1
  POK250004 D2 0
  POK250005 D1 X
