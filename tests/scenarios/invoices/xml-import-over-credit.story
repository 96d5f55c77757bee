# An ISDOC file of a customer over his credit limit is taken, even where the company refuses to save an invoice over
# the limit: the limit is the invoice window's test, and the file comes as the other program issued it.
include company.steps
setting lVrkObjUpoKred ano
setting lVrkObjUlozKred ano
change cisico ico=25063677 set lkredity=ano kredityp=100
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA8.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260108</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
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
  FV260108 25063677 1210.00
