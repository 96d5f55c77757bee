# A customer whom the partners lack, named only as the buyer of an ISDOC invoice, is added with the buyer's address,
# telephone included, as his second address, and with the buyer's contact.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260961</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <BuyerCustomerParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName>
  <PostalAddress><StreetName>Skladová</StreetName><BuildingNumber>8</BuildingNumber><CityName>Kladno</CityName><PostalZone>27201</PostalZone></PostalAddress>
  <Contact><Name>Petr Dlouhý</Name><Telephone>777000111</Telephone></Contact></Party></BuyerCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad icoodb nazodb
  FV260961 45274649 "Beta a.s."
expect table cisico ico=45274649 nazev druulice drupsc drumisto drutelefon
  "Beta a.s." "Skladová 8" "272 01" Kladno 777000111
expect table cisicok kontakt telefon
  "Petr Dlouhý" 777000111
