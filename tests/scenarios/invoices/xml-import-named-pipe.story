# A named pipe is no file to read: a link to one in the watched folder, or one chosen as a data pack, is refused by
# its name before anything waits on it, and the run goes on with the other files.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given pipe "$TMP/prijem/roura"
given link "$TMP/prijem/B.ISDOC" roura
given file "$TMP/prijem/A.ISDOC"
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
expect message "B.ISDOC není obyčejný soubor, nelze jej číst."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260231 1210.00
expect file "$TMP/archiv/A_20260310_093000.ISDOC" FV260231

# One file chosen: a pipe named as a data pack.
setting lVrkPoh1ImpJeden ano
given pipe "$TMP/prijem/BALIK.XML"
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
file "$TMP/prijem/BALIK.XML"
type "Druh dokladu" FV
press "OK"
expect message "BALIK.XML není obyčejný soubor, nelze jej číst."
expect windows
expect table poh1 doklad kcs
  FV260231 1210.00
