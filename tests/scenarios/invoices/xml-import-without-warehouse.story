# With no warehouse among the import's options, an ISDOC file still becomes an issued invoice, and an advance invoice
# from XML an issued advance invoice: their rows are not of a warehouse, and nothing is issued from stock.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
setting cVrkPoh3Imp "$TMP/zalohy"
setting cVrkPoh3ImpZ "$TMP/archiv"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260401</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><InvoicedQuantity>10</InvoicedQuantity><LineExtensionAmount>100</LineExtensionAmount><UnitPrice>10</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory>
  <Item><Description>Šroub M8</Description><SellersItemIdentification><ID>SROUB</ID></SellersItemIdentification></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/zalohy/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260401</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" ""
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad typfa sklad kcs
  FV260401 1 "" 121.00
expect table poh1r material sklad kcs
  SROUB "" 100.00
expect table sklkarta oznaceni=SROUB stavpj
  1000.000
open Fak3
press "Načtení faktury z XML souboru."
press "OK"
type "Druh dokladu" FZV
type "Sklad" ""
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh3 doklad sklad kcs
  ZV260401 "" 1210.00
