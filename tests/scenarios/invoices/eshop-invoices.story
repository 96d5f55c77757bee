# The e-shop's new invoices are imported in the order of their times; a refused one stops the kept time before it.
include company.steps
given file "$TMP/eshop/a.isdoc"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260201</ID><IssueDate>2026-03-01</IssueDate><TaxPointDate>2026-03-01</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Webový zákazník a.s.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Zboží</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/eshop/b.isdoc"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260202</ID><IssueDate>2026-03-01</IssueDate><TaxPointDate>2026-03-01</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>200</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Zboží</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>242</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/eshop/bad.isdoc"
  <Invoice>nedokončený
serve cAdresaEshop zip FAV_20260301100000075.ISDOC=$TMP/eshop/a.isdoc FAV_20260302080000000.ISDOC=$TMP/eshop/bad.isdoc FAV_20260301100000310.ISDOC=$TMP/eshop/b.isdoc
secret eshop:$SERVER klic
open Poh1
press "Import faktur z e-shopu"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Načtení XML souboru se nezdařilo. Daný soubor zřejmě vůbec není XML."
expect message "ISDOC soubor FAV_20260302080000000.ISDOC se nepodařilo zpracovat!"
expect message "Počet importovaných dokladů: 2 z 3"
expect table poh1 doklad icoodb kcs
  FV260201 45274649 121.00
  FV260202 25063677 242.00
expect table cisico ico=45274649 nazev eshop
  "Webový zákazník a.s." ano
expect setting cVrk_Esh_API_Dat_FV 2026-03-01T10:00:00.310
expect request cAdresaEshop "/api/getDocuments?kind=FV&entity=faktura_vydana" "Bearer klic"

# An archive whose entry would land outside its folder imports nothing.
serve cAdresaEshop zip ../FAV_20260303100000000.ISDOC=$TMP/eshop/a.isdoc
press "Import faktur z e-shopu"
press "OK"
expect message "nepřípustnou cestu"
expect setting cVrk_Esh_API_Dat_FV 2026-03-01T10:00:00.310

# A file that the e-shop serves again counts as imported before, and lets the newer ones in after it.
given file "$TMP/eshop/c.isdoc"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260203</ID><IssueDate>2026-03-04</IssueDate><TaxPointDate>2026-03-04</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>300</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Zboží</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>363</PayableAmount></LegalMonetaryTotal>
  </Invoice>
serve cAdresaEshop zip FAV_20260301100000310.ISDOC=$TMP/eshop/b.isdoc FAV_20260304090000000.ISDOC=$TMP/eshop/c.isdoc
press "Import faktur z e-shopu"
press "OK"
expect message "Počet importovaných dokladů: 2 z 2"
expect table poh1 doklad kcs
  FV260201 121.00
  FV260202 242.00
  FV260203 363.00
expect setting cVrk_Esh_API_Dat_FV 2026-03-04T09:00:00.000
