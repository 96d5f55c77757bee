# Every refusal at OK of the XML import's options bears one title, that of the import's own refusals, whichever field
# it is of: the warehouse's and the cost centre's as the kind's and the supply code's.
include company.steps
given cisskl sklad=2 nazev="Sklad Brno"
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260831</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
user fakturant 100
setting nVrkFak1 2
setting cVrkFak1V FV
setting nVrkSkladyV 2
setting cVrkSkladyV 1
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" ""
press "OK"
expect window "Načtení XML souboru"
expect message "Druh dokladu nemůže být prázdný!"
type "Druh dokladu" FVO
press "Storno"
press "OK"
expect window "Načtení XML souboru"
expect message "Chybné zadání druhu dokladu!"
type "Druh dokladu" FV
type "Sklad" 2
press "Storno"
press "OK"
expect window "Načtení XML souboru"
expect message "Ze skladu 2 nemáte právo vydávat!"
type "Sklad" 1
type "Středisko" ZZZ
press "Storno"
press "OK"
expect window "Načtení XML souboru"
expect message "Středisko: kód ZZZ nebyl nalezen."
type "Středisko" ""
choose "Typ daňového dokladu" U1
press "OK"
expect window "Načtení XML souboru"
expect message "K tomuto Typu daňového dokladu je nutno vyplnit i Kód plnění!"
press "Storno"
