# Wherever the disk fills up while an imported invoice is written, its posting and the rounding that the file keeps
# included, the invoice is refused whole: no invoice, rows, posting or number is left, the file stays in the import
# folder, and the next run imports it.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260221</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine>
  <InvoiceLine><LineExtensionAmount>100.33</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Šroub M8</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableRoundingAmount>-0.40</PayableRoundingAmount><PayableAmount>1331</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
tick "Přečíslovat podle řady druhu"
fail statement 1
press "OK"
screenshot xml-import-full-disk
expect message "Na disku není místo."
expect message "Hotovo, import souborů byl dokončen."
# Halfway through, and at the last writes of the invoice, after its posting.
press "Načtení faktury z XML tvaru."
press "OK"
fail statement 15
press "OK"
expect message "Na disku není místo."
expect message "Hotovo, import souborů byl dokončen."
press "Načtení faktury z XML tvaru."
press "OK"
fail statement 29
press "OK"
expect message "Na disku není místo."
expect message "Hotovo, import souborů byl dokončen."
press "Načtení faktury z XML tvaru."
press "OK"
fail statement 30
press "OK"
expect message "Na disku není místo."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad
expect table poh1r nazev
expect table uct2r md
expect file "$TMP/prijem/FA1.ISDOC" FV260221

press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs zaklad0
  26100001 1331.00 -0.40
expect table uct2r md d kcs
  311000 602000 1000.00
  311000 602000  100.33
  311000 602000   -0.40
  311000 343021  231.07
expect file "$TMP/archiv/FA1_20260310_093000.ISDOC" FV260221
