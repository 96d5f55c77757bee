# An ISDOC file may list several payments, as the format's own example lists a cash payment before two transfers:
# each due date, symbol and form that a later payment gives replaces the earlier one, and none is lost for the first.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260701</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans>
  <Payment><PaidAmount>0</PaidAmount><PaymentMeansCode>10</PaymentMeansCode><Details><DocumentID>PP-455123/2026</DocumentID><IssueDate>2026-03-09</IssueDate></Details></Payment>
  <Payment><PaidAmount>0</PaidAmount><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-23</PaymentDueDate><ID>2000145399</ID><BankCode>0800</BankCode><VariableSymbol>111999</VariableSymbol><ConstantSymbol>0308</ConstantSymbol></Details></Payment>
  <Payment><PaidAmount>0</PaidAmount><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-04-30</PaymentDueDate><ID>2000145399</ID><BankCode>0800</BankCode></Details></Payment>
  </PaymentMeans>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad foruhr splatnost variabil konstsym kcs
  FV260701 "Převodní příkaz" 30.04.2026 111999 0308 1210.00
page "Faktura"
screenshot imported-payment-terms
