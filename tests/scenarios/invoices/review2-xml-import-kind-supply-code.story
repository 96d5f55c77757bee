# With no VAT document type among the XML import's options, an imported invoice takes the type and the supply code of
# its kind, as a new invoice of that kind does; the empty supply code of the options does not take the kind's away.
include company.steps
change cisdokl druh=FV set ex2=U1 kodpln2=0
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260801</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory><Item><Description>Dodávka</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1000</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Nová faktura"
press "OK"
choose druh FV
expect ex U1
expect kodpln 0
key Escape
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
expect "Typ daňového dokladu" ""
expect disabled "Kód plnění"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ex kodpln
  FV260801 U1 0
