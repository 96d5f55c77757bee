# An advance invoice from a file takes the centre that the import's options give on its header alone, not on its
# rows; the options take only a centre that the centres list.
given cisstred stred=QQ nazev="Montáže"
setting cVrkPoh3Imp "$TMP/prijem"
given cisico ico=25063677 nazev="Alfa s.r.o."
given file "$TMP/prijem/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260015</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><InvoicedQuantity>1</InvoicedQuantity><LineExtensionAmount>1000</LineExtensionAmount><UnitPrice>1000</UnitPrice>
  <ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha na montáž</Description></Item></InvoiceLine></InvoiceLines>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><TaxInclusiveAmount>1210</TaxInclusiveAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-23</PaymentDueDate></Details></Payment></PaymentMeans>
  </Invoice>
open Poh3
press "Načtení faktury z XML souboru."
press "OK"
type "Druh dokladu" FZV
type "Středisko" QQ
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh3 doklad stred kcs
  ZV260015 QQ 1210.00
expect table poh3r stredisko
  ""
