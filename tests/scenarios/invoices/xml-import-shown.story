# One chosen file is told of only by the messages of its own, with no closing message; after a run the window shows the
# invoice of the last file where that file was imported, and otherwise stays on the invoice that it showed.
include company.steps
setting lVrkPoh1ImpJeden ano
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260101</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260102</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1200</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
file "$TMP/prijem/FA2.ISDOC"
press "OK"
expect message "Druh dokladu nemůže být prázdný!"
type "Druh dokladu" FV
press "OK"
expect message "Řádky faktury dávají k úhradě 1 210,00 CZK, soubor však uvádí 1 200,00 CZK."
expect table poh1 doklad
press "Načtení faktury z XML tvaru."
press "OK"
file "$TMP/prijem/FA1.ISDOC"
press "OK"
expect current "Č.faktury" FV260101

# A run of the folder: the first file is imported, the last refused. Each message of a file is its own, in the order
# the file gives them, and the closing message comes once, after them all.
setting lVrkPoh1ImpJeden ne
setting cVrkPoh1Imp "$TMP/slozka"
given file "$TMP/slozka/A.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260103</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>500</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>605</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/slozka/B.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>3</DocumentType><ID></ID><IssueDate>2026-03-09</IssueDate>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Typ dokumentu neodpovídá stanovenému formátu."
expect message "Prázdné číslo dokladu. Doklad nebude přihrán."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
  FV260101
  FV260103
expect current "Č.faktury" FV260101

# EDI files are those ending in XML: where the watched folder has none, the folder chosen instead is looked at, and a
# folder without any says so before the options are asked.
press "Načtení faktury z XML tvaru."
choose "EDI INVOIC XML"
press "OK"
file "$TMP/slozka"
expect message "Nebyl nalezen žádný soubor."
expect table poh1 doklad
  FV260101
  FV260103
