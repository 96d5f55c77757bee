# A kind that the user may not use, which the options refuse, does not come in through an ISDOC file's extension block
# either: that file is refused in the words of the invoice's save, stays in the import folder, and the run goes on
# with the next file under the options' kind.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/archiv/README.txt"
  Archiv importovaných faktur
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260811</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <Extensions><KoltData xmlns='urn:kolt:isdoc-extension:1'><Druh>FVO</Druh></KoltData></Extensions>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260812</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
user fakturant 100
setting nVrkFak1 2
setting cVrkFak1V FV
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FVO
expect window "Vyhledejte druh dokladu:"
press "Storno"
press "OK"
expect message "Chybné zadání druhu dokladu!"
type "Druh dokladu" FV
press "OK"
expect message "Chybné zadání druhu dokladu!"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad druh
  FV260812 FV
expect file "$TMP/prijem/FA1.ISDOC" FV260811
