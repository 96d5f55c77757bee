# A file whose invoice was imported but that stayed in the import folder, as when the program ended before it moved
# to the archive, is moved there at the next run instead of coming twice, even where the invoices are renumbered.
# Once its invoice is deleted, the same file may come again.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>E-123</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
tick "Přečíslovat podle řady druhu"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ecdd kcs
  26100001 E-123 1210.00
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>E-123</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ecdd kcs
  26100001 E-123 1210.00
expect file "$TMP/archiv/FA1_20260310_093000.ISDOC" "E-123"

# Its invoice deleted, the file comes again.
remove poh1 doklad=26100001
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>E-123</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ecdd kcs
  26100002 E-123 1210.00
