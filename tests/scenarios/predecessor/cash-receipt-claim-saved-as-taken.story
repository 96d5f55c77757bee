# The predecessor's cash book keeps no right to deduct VAT, which the register keeps and its save asks of every
# document. A receipt has none to claim, and the books give it "X", as the window gives a new receipt and one taken
# from a payment, so that a receipt taken over is saved again as it came.
include pelmar-company.steps
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The payment of the invoice, outside VAT, is opened and saved without a change.
open Poklad
row 1
press "Oprava dokladu"
page "Doklad"
press "Uložení zápisu"
expect table poklad doklad narok kcs
  POK250001 X 1210.00
