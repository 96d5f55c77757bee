# In tax records an imported invoice goes to the journal of expected entries by the columns of its kind, its rounding
# to crowns included, and nothing to the journal of full books.
company tax-records
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given cisico ico=25063677 nazev="Alfa s.r.o."
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260100</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100.33</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableRoundingAmount>-0.40</PayableRoundingAmount><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs zaklad22 dan22 zaklad0
  FV260100 121.00 100.33 21.07 -0.40
expect table uct9 doklad kcs
  FV260100 121
expect table uct9r sloupec kcs
  2.02. 100.33
  2.02.  -0.40
  4.01.  21.07
expect table uct2 doklad
page "Zaúčtování"
screenshot imported-invoice-tax-records
