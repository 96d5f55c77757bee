# OK of the XML import's options refuses a VAT document type that needs a supply code without one, in the words of
# the invoice's own save, and the window stays open with the entries; otherwise every file of the run would be refused
# for it one by one.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260611</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory><Item><Description>Dodávka do Rakouska</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1000</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
choose "Typ daňového dokladu" U1
press "OK"
expect message "K tomuto Typu daňového dokladu je nutno vyplnit i Kód plnění!"
expect window "Import faktur z XML"
expect "Typ daňového dokladu" U1
expect table poh1 doklad
choose "Kód plnění" 0
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ex kodpln
  FV260611 U1 0
