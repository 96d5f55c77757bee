# The XML import's options offer a user only the kinds of invoices and the warehouses that he may use, as a new
# invoice does; a kind or a warehouse typed beyond them is refused at OK, and nothing is imported.
include company.steps
given cisskl sklad=2 nazev="Sklad Brno"
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260621</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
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
pick "Druh dokladu"
expect list "Druh"
  FV
press "OK"
pick "Sklad"
expect list "Sklad"
  1
press "OK"

# Typed beyond them, the kind and the warehouse are refused, each by its field, in the words of the invoice.
type "Druh dokladu" FVO
expect window "Vyhledejte druh dokladu:"
press "Storno"
type "Sklad" 2
expect window "Vyhledejte sklad:"
press "Storno"
press "OK"
expect message "Chybné zadání druhu dokladu!"
expect window "Import faktur z XML"
type "Druh dokladu" FV
press "OK"
expect message "Ze skladu 2 nemáte právo vydávat!"
expect window "Import faktur z XML"
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad druh sklad
  FV260621 FV 1
