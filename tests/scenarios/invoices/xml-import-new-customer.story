# An ISDOC invoice in euros at the rate that the file gives, with a comma, goes to a customer whom the partners lack:
# he is added with the customer's seat, postcode, country, VAT number and contact, the buyer's address as his second
# address, and the price group that the settings give new partners; the payment means is told by its name.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260801</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <ForeignCurrencyCode>EUR</ForeignCurrencyCode><CurrRate>25,35</CurrRate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName>
  <PostalAddress><StreetName>Nová</StreetName><BuildingNumber>3</BuildingNumber><CityName>Praha</CityName><PostalZone>11000</PostalZone><Country><IdentificationCode>CZ</IdentificationCode><Name>Česká republika</Name></Country></PostalAddress>
  <PartyTaxScheme><CompanyID>CZ45274649</CompanyID></PartyTaxScheme><Contact><Name>Eva Malá</Name><Telephone>603111222</Telephone><ElectronicMail>eva@beta.cz</ElectronicMail></Contact></Party></AccountingCustomerParty>
  <BuyerCustomerParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName>
  <PostalAddress><StreetName>Skladová</StreetName><BuildingNumber>8</BuildingNumber><CityName>Kladno</CityName><PostalZone>27201</PostalZone></PostalAddress></Party></BuyerCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>2535</LineExtensionAmount><LineExtensionAmountCurr>100</LineExtensionAmountCurr><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>3067.35</PayableAmount><PayableAmountCurr>121</PayableAmountCurr></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>48</PaymentMeansCode></Payment></PaymentMeans>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad mena kurz kcs zbyvac foruhr dic censkup
  FV260801 EUR 25.35 3067.35 121.00 "Bankovní karta" CZ45274649 0
expect table cisico ico=45274649 nazev ulice psc misto dic stat kod2 druulice drupsc drumisto censkup
  "Beta a.s." "Nová 3" "110 00" Praha CZ45274649 "Česká republika" CZ "Skladová 8" "272 01" Kladno 0
expect table cisicok kontakt telefon email
  "Eva Malá" 603111222 eva@beta.cz
