# OK of the XML import's options refuses by the fields in their order, and puts the cursor into the field that it
# refuses, as the invoice's own save does.
include company.steps
given cisstred stred=S1 nazev="Výroba"
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260631</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Středisko" QQ
expect window "Vyhledejte středisko:"
press "Storno"
choose "Typ daňového dokladu" D1
press "OK"
expect message "Středisko: kód QQ nebyl nalezen."
expect focus "Středisko"

# The kind, the first field, is told before the fields after it.
type "Druh dokladu" ""
press "OK"
expect message "Druh dokladu nemůže být prázdný!"
expect focus "Druh dokladu"
type "Druh dokladu" FV
type "Středisko" S1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad stred
  FV260631 S1
