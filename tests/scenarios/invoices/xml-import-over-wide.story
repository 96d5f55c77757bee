# An ISDOC invoice whose customer's name is longer than the partner's card keeps, whose street is longer than the
# card's, or whose item text is longer than the invoice row's, is refused with a message that names the field: it
# stays in the import folder, and neither the invoice nor a new partner is stored. The good file of the same run is
# imported and archived.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/A.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260971</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Velkoobchod se stavebninami, zahradní technikou a nářadím Morava</Name></PartyName>
  <PostalAddress><StreetName>Nová</StreetName><BuildingNumber>3</BuildingNumber><CityName>Praha</CityName><PostalZone>11000</PostalZone></PostalAddress></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/B.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260972</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>26185610</ID></PartyIdentification><PartyName><Name>Gama s.r.o.</Name></PartyName>
  <PostalAddress><StreetName>Průmyslová zóna u nádraží a bývalého cukrovaru</StreetName><BuildingNumber>1520</BuildingNumber><CityName>Kolín</CityName><PostalZone>28002</PostalZone></PostalAddress></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/C.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260973</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory>
  <Item><Description>Montáž sádrokartonových příček a podhledů včetně tmelení spár, broušení a penetrace podkladu v celém druhém podlaží</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/D.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260974</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory>
  <Item><Description>Montáž příček</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message FV260971 Název
expect message FV260972 "Číselník organizací – Ulice"
expect message FV260973 "Řádky vydaných faktur – Název"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260974 1210.00
expect table poh1r nazev
  "Montáž příček"
expect table cisico nazev
  "Alfa s.r.o."
expect file "$TMP/prijem/A.ISDOC" FV260971
expect file "$TMP/prijem/B.ISDOC" FV260972
expect file "$TMP/prijem/C.ISDOC" FV260973
expect file "$TMP/archiv/D_20260310_093000.ISDOC" FV260974
