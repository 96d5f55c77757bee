# In tax records an advance invoice read from a file goes to the journal of expected entries, as a typed one does.
company tax-records
setting cVrkPoh3Imp "$TMP/prijem"
given file "$TMP/prijem/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260015</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh3
press "Načtení faktury z XML souboru."
press "OK"
type "Druh dokladu" FZV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table uct9 kcs
  1210
