# An ISDOC invoice whose VAT breakdown says that the customer owes the tax is a reverse-charge document of the
# supplier, whatever type the options propose: it is taken with no tax, at the amount that the file bills.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260261</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent><LocalReverseCharge><LocalReverseChargeCode>4</LocalReverseChargeCode></LocalReverseCharge></ClassifiedTaxCategory>
  <Item><Description>Stavební práce</Description></Item></InvoiceLine></InvoiceLines>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>0</TaxAmount><TaxCategory><Percent>21</Percent><LocalReverseChargeFlag>true</LocalReverseChargeFlag></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1000</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ex kcs zaklad22 dan22
  FV260261 ZZ 1000.00 1000.00 0.00
expect table poh1r nazev predapo
  "Stavební práce" 4
