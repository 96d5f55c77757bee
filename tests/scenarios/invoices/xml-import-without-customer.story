# An ISDOC file that names no customer is taken with none, with no question: the question whether to go on without a
# customer, whose default is No, is the invoice window's.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA10.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260110</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><ID>1</ID><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><TaxInclusiveAmount>1210</TaxInclusiveAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-23</PaymentDueDate></Details></Payment></PaymentMeans>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad icoodb kcs
  FV260110 "" 1210.00
