# An e-shop's invoice is taken as the e-shop issued it: one whose extension block names a centre that the centres do
# not list goes in, and so does the newer one after it, which takes that centre as every file read after it in the
# download does, and the kept time moves past both; the invoice's window would refuse the centre.
include company.steps
given file "$TMP/eshop/a.isdoc"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260211</ID><IssueDate>2026-03-01</IssueDate><TaxPointDate>2026-03-01</TaxPointDate>
  <Extensions><KoltData xmlns='urn:kolt:isdoc-extension:1'><Stred>QQ</Stred></KoltData></Extensions>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Zboží</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/eshop/b.isdoc"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260212</ID><IssueDate>2026-03-01</IssueDate><TaxPointDate>2026-03-01</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>200</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Zboží</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>242</PayableAmount></LegalMonetaryTotal>
  </Invoice>
serve cAdresaEshop zip FAV_20260301100000075.ISDOC=$TMP/eshop/a.isdoc FAV_20260301100000310.ISDOC=$TMP/eshop/b.isdoc
secret eshop:$SERVER klic
open Poh1
press "Import faktur z e-shopu"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Počet importovaných dokladů: 2 z 2"
expect table poh1 doklad stred kcs
  FV260211 QQ 121.00
  FV260212 QQ 242.00
expect setting cVrk_Esh_API_Dat_FV 2026-03-01T10:00:00.310
