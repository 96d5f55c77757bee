# What an ISDOC credit note tells of itself comes over: its type, note and original document, the order and delivery
# note of its header and of its row, its recipient, the reverse-charge code of its row, and its payment, whose symbol
# "***" is its own number. With the option to leave out delivery notes, no delivery note is read.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>2</DocumentType><ID>FV260401</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-08</TaxPointDate>
  <Note>Dobropis za reklamaci</Note>
  <OrderReferences><OrderReference><SalesOrderID>OBJ-7</SalesOrderID><ExternalOrderID>EXT-9</ExternalOrderID></OrderReference></OrderReferences>
  <DeliveryNoteReferences><DeliveryNoteReference><ID>DL-5</ID></DeliveryNoteReference></DeliveryNoteReferences>
  <OriginalDocumentReference><ID>FV260001</ID><IssueDate>2026-02-01</IssueDate></OriginalDocumentReference>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <Delivery><Party><PartyName><Name>Sklad Alfa</Name></PartyName><PostalAddress><StreetName>Polní</StreetName><CityName>Brno</CityName><PostalZone>60200</PostalZone></PostalAddress></Party></Delivery>
  <InvoiceLines><InvoiceLine><ID>1</ID><DeliveryNoteReference><ID>DL-6</ID></DeliveryNoteReference><OrderReference><SalesOrderID>OBJ-8</SalesOrderID><ExternalOrderID>EXT-10</ExternalOrderID></OrderReference>
  <Note>Vráceno</Note><InvoicedQuantity unitCode='ks'>-1</InvoicedQuantity><LineExtensionAmount>-1000</LineExtensionAmount><UnitPrice>1000</UnitPrice>
  <ClassifiedTaxCategory><Percent>21</Percent><LocalReverseCharge><LocalReverseChargeCode>4</LocalReverseChargeCode></LocalReverseCharge></ClassifiedTaxCategory>
  <Item><Description>Čerpadlo s dlouhým názvem, které se nevejde do předmětu faktury</Description><SellersItemIdentification><ID>CERP</ID></SellersItemIdentification></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>-1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>10</PaymentMeansCode><Details><PaymentDueDate>2026-03-20</PaymentDueDate><VariableSymbol>***</VariableSymbol><ConstantSymbol>0308</ConstantSymbol></Details></Payment></PaymentMeans>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad dobropis variabil konstsym foruhr splatnost uskut vystavena cisobjed objednavka dodlist zalohafa prijemce prijemce2 prijemce3 predmet kcs
  FV260401 ano FV260401 0308 "V hotovosti" 20.3.2026 8.3.2026 9.3.2026 OBJ-7 EXT-9 DL-5 FV260001 "Sklad Alfa" Polní "60200 Brno" "Čerpadlo s dlouhým názvem, které se neve" -1210.00
expect table poh1 poznamka
  "Dobropis za reklamaci\r\rNačteno ze souboru FA1_20260310_093000.ISDOC\rPůvodní doklad č.FV260001 vystaven dne 2026-02-01"
expect table poh1r nazev material predapo vydejka objednavka objodber pocet poznamka
  "Čerpadlo s dlouhým názvem, které se nevejde do předmětu faktury" CERP 4 DL-6 OBJ-8 EXT-10 -1.000 Vráceno
page "Faktura"
screenshot xml-import-references-header

given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260402</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <DeliveryNoteReferences><DeliveryNoteReference><ID>DL-7</ID></DeliveryNoteReference></DeliveryNoteReferences>
  <InvoiceLines><InvoiceLine><DeliveryNoteReference><ID>DL-8</ID></DeliveryNoteReference><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
tick "Nenačítat čísla výdejek"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad="FV260402" dodlist kcs
  "" 1210.00
expect table poh1r vydejka kcs
  DL-6 -1000.00
  ""    1000.00
