# An item's detail names its fields as the accountants know them: the variable symbol, the register and the document
# that the item is paired with, the debit and the credit account, the currency and the amount of the paid document.
include invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
page "Položky"
row 1
press "Detail řádku"
screenshot cash-item-detail-labels
expect "Var..symbol" 26100001
expect "Spárováno: s evidencí" "FAK  Evidence vydaných faktur"
expect "doklad č." 26100001
expect "Párovací měna a částka" CZK
type md 211000
type d 311000
expect "MD" 211000
expect "D" 311000
