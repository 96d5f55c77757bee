# The supply code of the XML import's options stays open only for a VAT document type that takes one, as on the
# invoice: a type that takes none closes it and drops the code chosen before, and the imported invoice has none.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260601</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
choose "Typ daňového dokladu" U1
choose "Kód plnění" 0
# The field is wide enough for the longest code.
expect whole "Kód plnění"
screenshot xml-import-options-supply-code
choose "Typ daňového dokladu" D1
expect disabled "Kód plnění"
expect "Kód plnění" nevyplněn
screenshot xml-import-options-supply-code-closed
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ex kodpln
  FV260601 D1 ""
