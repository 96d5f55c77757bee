# A link in the watched folder that leads out of it, by an absolute path or by "..", is passed over and the user told
# so: the file it leads to is not imported, and the link stays where it is.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/venku/X.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260251</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/venku/Y.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260252</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>200</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>242</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given link "$TMP/prijem/FA.ISDOC" "$TMP/venku/X.ISDOC"
given link "$TMP/prijem/FB.ISDOC" ../venku/Y.ISDOC
given file "$TMP/prijem/A.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260253</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "FA.ISDOC" "mimo složku importu"
expect message "FB.ISDOC" "mimo složku importu"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260253 1210.00
expect file "$TMP/archiv/A_20260310_093000.ISDOC" FV260253
expect file "$TMP/prijem/FA.ISDOC" FV260251
expect file "$TMP/prijem/FB.ISDOC" FV260252
expect file "$TMP/venku/X.ISDOC" FV260251
