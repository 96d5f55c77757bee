# The predecessor's cash book keeps no right to deduct VAT, which the register keeps and its save asks of every
# document. A receipt has none to claim, and the books give it "X", as the window gives a new receipt and one taken
# from a payment, so that a receipt taken over is saved again as it came. A payment of an invoice carries no VAT of
# its own, and its amount stands outside any rate, as the window gives it to a payment that it takes.
include pelmar-company.steps
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Pokladní deník: tabulka Poklad předchůdce nevede nárok na odpočet DPH; „Nárok“ je proto dán jako novému dokladu: X příjmům, výdajům 1, je-li firma plátcem DPH a typ dokladu to připouští, jinak 0." "Pokladní deník: doklady tabulky Poklad předchůdce, které hradí jiný doklad a nemají typ daňového dokladu ani rozpis DPH, mají proto typ OS a svou částku v základu 0 %, jak je dává úhrada dokladu v pokladně."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The payment of the invoice, outside VAT, is opened and saved without a change.
open Poklad
row 1
press "Oprava dokladu"
page "Doklad"
press "Uložení zápisu"
expect table poklad doklad ex narok kcs zaklad0 zaklad0c
  POK250001 OS X 1210.00 1210.00 1210.00
