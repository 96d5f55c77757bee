# An ISDOC invoice whose unit price is a number of forty digits is refused quoting the number as the file writes it,
# not another number rounded to what a decimal keeps, and naming the file and the row; nothing of it is stored.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/A.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260971</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><InvoicedQuantity>1</InvoicedQuantity><LineExtensionAmount>100</LineExtensionAmount><UnitPrice>1234567890123456789012345678901234567890</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory>
  <Item><Description>Montáž příček</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
screenshot xml-import-number-of-forty-digits
expect message "A.ISDOC" "řádek 1" "1234567890123456789012345678901234567890"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
expect file "$TMP/prijem/A.ISDOC" FV260971
