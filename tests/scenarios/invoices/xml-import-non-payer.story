# A VAT payer imports a line at 0 % of a tax document of type D2 as an exempt supply; a non-payer, who issues no tax
# documents, imports the same line at the zero rate, and an invoice without a type of its own is "NE" there.
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given cisico ico=25063677 nazev="Alfa s.r.o."
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260099</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><LineExtensionAmount>1000</LineExtensionAmount>
  <ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory><Item><Description>Pojištění</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1000</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
choose "Typ daňového dokladu" D2
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ex zakladosv zaklad0 kcs
  FV260099 D2 1000.00 0.00 1000.00
expect table poh1r nazev dan
  Pojištění os

company non-payer
setting cVrkPoh1Imp "$TMP/prijem2"
setting cVrkPoh1ImpZ "$TMP/archiv2"
given cisico ico=25063677 nazev="Alfa s.r.o."
given file "$TMP/prijem2/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260099</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><LineExtensionAmount>1000</LineExtensionAmount>
  <ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory><Item><Description>Pojištění</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1000</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
choose "Typ daňového dokladu" D2
screenshot xml-import-non-payer-options
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ex zakladosv zaklad0 kcs
  FV260099 D2 0.00 1000.00 1000.00
expect table poh1r nazev dan
  Pojištění " 0"
given file "$TMP/prijem2/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260100</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><LineExtensionAmount>500</LineExtensionAmount>
  <ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory><Item><Description>Práce</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>500</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
choose "Typ daňového dokladu" ""
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad=FV260100 ex zaklad0 kcs
  NE 500.00 500.00
