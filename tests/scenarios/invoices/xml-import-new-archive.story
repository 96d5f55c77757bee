# An archive folder that the settings name but that is not there yet is made by the import, so that the imported file
# moves into it and is not left to be refused as a duplicate by the next run.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv/nový"
given file "$TMP/prijem/FA9.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260199</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect file "$TMP/archiv/nový/FA9_20260310_093000.ISDOC" "FV260199"
