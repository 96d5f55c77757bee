# An ISDOC file paid in cash comes into a company that registers its sales, its payment form being one whose sales go
# to the register: the file is taken as it came, not marked for the registration and not registered, with no
# question, where the invoice's window would ask whether to save it so.
include company.steps
setting lVrkEetEvid ano
given cisuhr foruhr="V hotovosti" hotovost=ano eet=ano
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA9.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260109</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><TaxInclusiveAmount>1210</TaxInclusiveAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>10</PaymentMeansCode><Details><PaymentDueDate>2026-03-09</PaymentDueDate></Details></Payment></PaymentMeans>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad foruhr eet kcs
  FV260109 "V hotovosti" ne 1210.00
expect table etrzby zdroj
