# An empty file, a file that is not XML, and one whose root holds nothing, are refused with their warnings and stay in the import
# folder, while the good file of the same run is imported and archived.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/A.ISDOC"
  Faktura č. 7, poslaná jako text
given file "$TMP/prijem/0.ISDOC"
  x
spoil file "$TMP/prijem/0.ISDOC" cut 2
given file "$TMP/prijem/B.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'/>
given file "$TMP/prijem/C.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260231</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect window "Načtení XML souboru"
expect message "Není co převádět!"
expect window "Načtení XML souboru"
screenshot xml-import-not-xml
expect message "Načtení XML souboru se nezdařilo. Daný soubor zřejmě vůbec není XML."
expect window "Načtení XML souboru"
expect message "Struktura XML souboru neodpovídá stanovenému formátu. Kořen XML souboru nemá podřízené nody."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260231 1210.00
expect not-in-file "$TMP/prijem/0.ISDOC" x
expect file "$TMP/prijem/A.ISDOC" "Faktura č. 7"
expect file "$TMP/prijem/B.ISDOC" "<Invoice"
expect file "$TMP/archiv/C_20260310_093000.ISDOC" FV260231
