# An ISDOC invoice whose customer's name holds a line break would put it into a new partner's card and the invoice's
# customer: it is refused, naming the invoice, as the take-over refuses a control character, and nothing is stored.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/C.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260973</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>26185610</ID></PartyIdentification><PartyName><Name>Gama&#10;s.r.o.</Name></PartyName>
  <PostalAddress><StreetName>Nová</StreetName><BuildingNumber>3</BuildingNumber><CityName>Kolín</CityName><PostalZone>28002</PostalZone></PostalAddress></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message FV260973 "řídicí znak"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
expect table cisico nazev
  "Alfa s.r.o."
