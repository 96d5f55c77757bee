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
screenshot xml-import-line-break
expect message FV260973 "řídicí znak"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
expect table cisico nazev
  "Alfa s.r.o."

# An EDI file's row with a tab in its name and a data pack's customer with a carriage return in his name are refused
# alike, and neither invoice is stored.
setting cVrkPoh1Imp "$TMP/edi"
given file "$TMP/edi/EDI1.XML"
  <biztalk_1><body><xml_document>
  <form_header><document_type>380</document_type><userdocid>FV260974</userdocid><date_of_issue>2026-03-09</date_of_issue><date_of_tax>2026-03-09</date_of_tax>
  <buyer><company_id>25063677</company_id><business_name_1>Alfa s.r.o.</business_name_1></buyer></form_header>
  <line_items><item><article_name>Šroub&#9;M8</article_name><quantity>10</quantity><gross_price>10</gross_price><total_price>100</total_price><vat_rate>21</vat_rate></item></line_items>
  <summary><number_of_items>1</number_of_items><total_quantity>10</total_quantity><monetary_amounts><remains_unsettled>121</remains_unsettled></monetary_amounts></summary>
  </xml_document></body></biztalk_1>
press "Načtení faktury z XML tvaru."
choose "EDI INVOIC XML"
press "OK"
press "OK"
screenshot xml-import-edi-control-character
expect message FV260974 "řídicí znak s kódem 9"
expect message "Hotovo, import souborů byl dokončen."
setting cVrkPoh1Imp "$TMP/balik"
given file "$TMP/balik/A.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' application='Fakturoid' id='1' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260975</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Delta&#13;s.r.o.</typ:company><typ:ico>27082440</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Montáž</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>1000</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
press "OK"
screenshot xml-import-data-pack-control-character
expect message FV260975 "řídicí znak s kódem 13"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
expect table cisico nazev
  "Alfa s.r.o."
