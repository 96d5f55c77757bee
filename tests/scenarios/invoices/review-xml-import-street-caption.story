# An ISDOC invoice whose customer's street is longer than the partner's card keeps is refused naming the card's field
# in Czech, "Ulice", as the name is named and as a data pack's street is, not by the file's English element path.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/B.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260972</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>26185610</ID></PartyIdentification><PartyName><Name>Gama s.r.o.</Name></PartyName>
  <PostalAddress><StreetName>Průmyslová zóna u nádraží a bývalého cukrovaru</StreetName><BuildingNumber>1520</BuildingNumber><CityName>Kolín</CityName><PostalZone>28002</PostalZone></PostalAddress></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
screenshot xml-import-street-caption
expect message FV260972 "Číselník organizací – Ulice"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
