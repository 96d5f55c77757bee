# An ISDOC file without its day of issue is refused, naming the element, rather than stored with the working date; one
# without its day of taxable supply was supplied on the day of its issue, which its accounting case takes too.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260971</ID><IssueDate></IssueDate><TaxPointDate></TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260972</ID><IssueDate>2026-03-02</IssueDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Faktura FV260971, údaj IssueDate: faktura nemá datum vystavení."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad vystavena uskut pripad datum
  FV260972 2.3.2026 2.3.2026 2.3.2026 10.3.2026
expect file "$TMP/prijem/FA1.ISDOC" FV260971
