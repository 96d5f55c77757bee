# An ISDOC file of the watched folder becomes an issued invoice and moves to the archive; the same file again is not
# imported twice, and moves to the archive as one imported before.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/archiv/cti.txt"
  archiv
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260099</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><InvoicedQuantity unitCode='hod'>2</InvoicedQuantity><LineExtensionAmount>1000</LineExtensionAmount><UnitPrice>500</UnitPrice>
  <ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><TaxInclusiveAmount>1210</TaxInclusiveAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
screenshot issued-invoices-import-buttons
press "Načtení faktury z XML tvaru."
screenshot xml-import-format
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
screenshot xml-import-options
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad icoodb kcs dan22
  FV260099 25063677 1210.00 210.00
expect table poh1r nazev pocet kcs dan
  Montáž 2.000 1000.00 21
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260099</ID><IssueDate>2026-03-09</IssueDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260099 1210.00

# A file rounded to crowns, where the company rounds by hellers, keeps its rounding as a row at the zero rate.
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260100</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100.33</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableRoundingAmount>-0.40</PayableRoundingAmount><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad="FV260100" kcs zaklad22 dan22 zaklad0
  121.00 100.33 21.07 -0.40
expect table poh1r nazev kcs dan
  Montáž 1000.00 21
  "" 100.33 21
  Zaokrouhlení -0.40 " 0"
page "Řádky"
screenshot imported-rounding-row
