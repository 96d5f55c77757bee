# An ISDOC invoice whose customer's name holds a next-line character (U+0085), a line break of the upper control
# characters, is refused as one with a line feed is, naming the invoice, and nothing is stored.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/C.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260983</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>26185610</ID></PartyIdentification><PartyName><Name>Gama&#133;s.r.o.</Name></PartyName>
  <PostalAddress><StreetName>Nová</StreetName><BuildingNumber>3</BuildingNumber><CityName>Kolín</CityName><PostalZone>28002</PostalZone></PostalAddress></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
screenshot review3-xml-import-next-line
expect message FV260983 "řídicí znak s kódem 133"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
