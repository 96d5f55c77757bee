# A file whose date cannot be is refused, naming the element, rather than imported with another date.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260601</ID><IssueDate>2024-02-30</IssueDate><TaxPointDate>2024-02-29</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Faktura FV260601, údaj IssueDate: „2024-02-30“ není skutečný den."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
expect file "$TMP/prijem/FA1.ISDOC" "FV260601"
