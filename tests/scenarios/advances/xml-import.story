# Advance invoices of the watched folder become issued advance invoices: each its own advance with its rows, a file of
# the other program in the folder is left alone, and only what was appended goes to the archive. A variable symbol
# "***" is the advance's own number; the last order and delivery note of the header are the advance's, the last batch
# a row's.
setting cVrkPoh3Imp "$TMP/prijem"
setting cVrkPoh3ImpZ "$TMP/archiv"
given file "$TMP/archiv/cti.txt"
  archiv
given file "$TMP/prijem/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260015</ID><IssueDate>2026-03-09</IssueDate>
  <OrderReferences><OrderReference><SalesOrderID>A1</SalesOrderID></OrderReference><OrderReference><SalesOrderID>A2</SalesOrderID></OrderReference></OrderReferences>
  <DeliveryNoteReferences><DeliveryNoteReference><ID>V1</ID></DeliveryNoteReference><DeliveryNoteReference id='d2'><ID>V2</ID></DeliveryNoteReference></DeliveryNoteReferences>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName>
  <PostalAddress><StreetName>Dlouhá</StreetName><BuildingNumber>5</BuildingNumber><CityName>Brno</CityName><PostalZone>60200</PostalZone></PostalAddress></Party></AccountingCustomerParty>
  <InvoiceLines>
  <InvoiceLine><ID>1</ID><InvoicedQuantity unitCode='hod'>2</InvoicedQuantity><LineExtensionAmount>1000</LineExtensionAmount><UnitPrice>500</UnitPrice>
  <ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha na montáž</Description></Item></InvoiceLine>
  <InvoiceLine><ID>2</ID><InvoicedQuantity>1</InvoicedQuantity><LineExtensionAmount>500</LineExtensionAmount><UnitPrice>500</UnitPrice>
  <ClassifiedTaxCategory><Percent>12</Percent></ClassifiedTaxCategory><Item><Description>Záloha na materiál</Description>
  <StoreBatches><StoreBatch><Name>S1</Name></StoreBatch><StoreBatch><Name>S2</Name><BatchOrSerialNumber>B</BatchOrSerialNumber></StoreBatch></StoreBatches></Item></InvoiceLine>
  </InvoiceLines>
  <TaxTotal>
  <TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal>
  <TaxSubTotal><TaxableAmount>500</TaxableAmount><TaxAmount>60</TaxAmount><TaxCategory><Percent>12</Percent></TaxCategory></TaxSubTotal>
  </TaxTotal>
  <LegalMonetaryTotal><TaxInclusiveAmount>1770</TaxInclusiveAmount><PayableAmount>1770</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-23</PaymentDueDate><VariableSymbol>***</VariableSymbol></Details></Payment></PaymentMeans>
  </Invoice>
given file "$TMP/prijem/ZF2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>ZV260016</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>999</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/MRVFAK0001.ISDOC"
  jiný program
open Poh3
screenshot issued-advances-import-button
press "Načtení faktury z XML souboru."
screenshot issued-advances-import-format
press "OK"
expect hidden "Nenačítat čísla výdejek" "Kód plnění"
type "Druh dokladu" FZV
screenshot issued-advances-import-options
press "OK"
expect message "Typ dokumentu neodpovídá stanovenému formátu."
expect message "Řádky faktury dávají k úhradě 121,00 CZK, soubor však uvádí 999,00 CZK."
expect message "Hotovo, import souborů byl dokončen."
expect table poh3 doklad variabil druh typfa icoodb vystavena splatnost kcs zaklad22 dan22 zaklad5 dan5 cisobjed dodlist
  ZV260015 ZV260015 FZV 8 25063677 09.03.2026 23.03.2026 1770.00 1000.00 210.00 500.00 60.00 A2 V2
expect table poh3r nazev mer_jed pocet kcs dan sarze
  "Záloha na montáž" hod 2.000 1000.00 21 ""
  "Záloha na materiál" "" 1.000 500.00 12 S2
expect table cisico ico nazev censkup
  25063677 "Alfa s.r.o." 1
expect file "$TMP/prijem/ZF2.ISDOC" "ZV260016"
expect file "$TMP/prijem/MRVFAK0001.ISDOC" "jiný program"
expect file "$TMP/archiv/ZF1_20260310_093000.ISDOC" "ZV260015"

# Renumbered by the kind's series, an advance keeps the file's number as its variable symbol; the options of the last
# run are proposed again.
given file "$TMP/prijem/ZF3.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260017</ID><IssueDate>2026-03-10</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
spoil file "$TMP/prijem/ZF2.ISDOC" away
press "Načtení faktury z XML souboru."
press "OK"
expect "Druh dokladu" FZV
tick "Přečíslovat podle řady druhu"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh3 doklad variabil kcs
  ZV260015 ZV260015 1770.00
  26200001 ZV260017  121.00
