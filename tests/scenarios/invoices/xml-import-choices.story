# The format window proposes ISDOC, and cancelling it or the options window ends the run without a word, the files
# left as they were. An import folder that the settings do not name, or that is not there, gives way to the folder
# dialog; a folder without files of the format says so before the options are asked, and an ISDOC run leaves the XML
# files of its folder alone.
include company.steps
given file "$TMP/jinde/A.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260201</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/jinde/B.XML"
  <nic><ani/></nic>
given file "$TMP/prazdna/cti.txt"
  nic
open Poh1
press "Načtení faktury z XML tvaru."
expect window "Načtení XML souboru"
expect ISDOC ano
expect "EDI INVOIC XML" ne
expect "Datový balíček XML" ne
screenshot xml-import-choices-format
press "Storno"
expect windows

# No import folder: the folder dialog asks; a folder without ISDOC files ends the run before its options.
press "Načtení faktury z XML tvaru."
press "OK"
expect window "Zadejte adresář s XML soubory pro import."
screenshot xml-import-choices-folder
file "$TMP/prazdna"
expect window "Načtení XML souboru"
expect message "Nebyl nalezen žádný soubor."
expect windows

# The options window cancelled: nothing is read, and the file stays.
press "Načtení faktury z XML tvaru."
press "OK"
file "$TMP/jinde"
expect window "Import faktur z XML"
type "Druh dokladu" FV
press "Storno"
expect windows
expect table poh1 doklad
expect file "$TMP/jinde/A.ISDOC" FV260201

# An import folder that is not there gives way to the folder dialog too; the ISDOC file of the chosen folder is
# imported, its XML file is not read and stays.
setting cVrkPoh1Imp "$TMP/chybi"
press "Načtení faktury z XML tvaru."
press "OK"
expect window "Zadejte adresář s XML soubory pro import."
file "$TMP/jinde"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260201 1210.00
expect file "$TMP/jinde/B.XML" "<ani/>"

# One file: the file dialog asks though the import folder is full, and the file chosen is the only one read. A file
# dialog cancelled finds no file.
setting lVrkPoh1ImpJeden ano
setting cVrkPoh1Imp "$TMP/jinde"
given file "$TMP/jinde/C.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260202</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>500</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>605</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/jinde/D.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260203</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
expect window "Vyhledejte zdrojový XML soubor:"
screenshot xml-import-choices-file
press "Zrušit"
expect message "Nebyl nalezen žádný soubor."
press "Načtení faktury z XML tvaru."
press "OK"
file "$TMP/jinde/C.ISDOC"
press "OK"
expect windows
expect table poh1 doklad kcs
  FV260201 1210.00
  FV260202  605.00
expect file "$TMP/jinde/D.ISDOC" FV260203
