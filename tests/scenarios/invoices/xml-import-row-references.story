# The rows of an ISDOC 6 invoice name their order and delivery note by the references of its header, which, having
# their ids, stand for the rows alone and not for the whole invoice.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260911</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <OrderReferences><OrderReference id='o1'><SalesOrderID>OBJ-1</SalesOrderID></OrderReference><OrderReference id='o2'><SalesOrderID>OBJ-2</SalesOrderID></OrderReference></OrderReferences>
  <DeliveryNoteReferences><DeliveryNoteReference id='d1'><ID>DL-1</ID></DeliveryNoteReference></DeliveryNoteReferences>
  <InvoiceLines><InvoiceLine><OrderReference ref='o2'/><DeliveryNoteReference ref='d1'/><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1r objednavka vydejka
  OBJ-2 DL-1
expect table poh1 doklad cisobjed objednavka dodlist
  FV260911 "" "" ""
