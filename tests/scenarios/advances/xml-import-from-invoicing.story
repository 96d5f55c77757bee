# Opened from the invoicing, an imported advance invoice is of the type of that register; its subject is the start of
# the first row that has a description, though an earlier row has none. The note names the file and the document that
# it stands for, with that document's date as the file gives it.
setting cVrkPoh3Imp "$TMP/prijem"
given file "$TMP/prijem/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260021</ID><IssueDate>2026-03-09</IssueDate>
  <OriginalDocumentReference><ID>OBJ77</ID><IssueDate>2026-03-01</IssueDate></OriginalDocumentReference>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines>
  <InvoiceLine><LineExtensionAmount>0</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine>
  <InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha na dodávku oken a dveří do rodinného domu</Description></Item></InvoiceLine>
  </InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak3
press "Načtení faktury z XML souboru."
press "OK"
type "Druh dokladu" FZV
# An empty register proposes the main warehouse, as a new invoice does.
expect "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh3 doklad typfa predmet
  ZV260021 1 "Záloha na dodávku oken a dveří do rodinn"
expect table poh3 poznamka
  "\rNačteno ze souboru ZF1_20260310_093000.ISDOC\rPůvodní doklad č.OBJ77 vystaven dne 2026-03-01"
