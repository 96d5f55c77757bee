# An ISDOC invoice whose rows come to less, or more, than its own breakdown, by far more than any rounding, comes in
# with the breakdown and totals of its file, as the sender's books hold them: the rows stay as they were written, and
# what they miss stands in the rounding parts of the rate.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260311</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines>
  <InvoiceLine><InvoicedQuantity unitCode='ks'>1</InvoicedQuantity><LineExtensionAmount>900</LineExtensionAmount><LineExtensionTaxAmount>189</LineExtensionTaxAmount><UnitPrice>900</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine>
  </InvoiceLines>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxInclusiveAmount>1210</TaxInclusiveAmount><AlreadyClaimedTaxableAmount>0</AlreadyClaimedTaxableAmount><AlreadyClaimedTaxAmount>0</AlreadyClaimedTaxAmount><AlreadyClaimedTaxInclusiveAmount>0</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxableAmount>1000</DifferenceTaxableAmount><DifferenceTaxAmount>210</DifferenceTaxAmount><DifferenceTaxInclusiveAmount>1210</DifferenceTaxInclusiveAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal><TaxAmount>210</TaxAmount></TaxTotal>
  <LegalMonetaryTotal><TaxExclusiveAmount>1000</TaxExclusiveAmount><TaxInclusiveAmount>1210</TaxInclusiveAmount><AlreadyClaimedTaxExclusiveAmount>0</AlreadyClaimedTaxExclusiveAmount><AlreadyClaimedTaxInclusiveAmount>0</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxExclusiveAmount>1000</DifferenceTaxExclusiveAmount><DifferenceTaxInclusiveAmount>1210</DifferenceTaxInclusiveAmount><PayableRoundingAmount>0</PayableRoundingAmount><PaidDepositsAmount>0</PaidDepositsAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260312</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines>
  <InvoiceLine><InvoicedQuantity unitCode='ks'>1</InvoicedQuantity><LineExtensionAmount>1100</LineExtensionAmount><LineExtensionTaxAmount>231</LineExtensionTaxAmount><UnitPrice>1100</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine>
  </InvoiceLines>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxInclusiveAmount>1210</TaxInclusiveAmount><AlreadyClaimedTaxableAmount>0</AlreadyClaimedTaxableAmount><AlreadyClaimedTaxAmount>0</AlreadyClaimedTaxAmount><AlreadyClaimedTaxInclusiveAmount>0</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxableAmount>1000</DifferenceTaxableAmount><DifferenceTaxAmount>210</DifferenceTaxAmount><DifferenceTaxInclusiveAmount>1210</DifferenceTaxInclusiveAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal><TaxAmount>210</TaxAmount></TaxTotal>
  <LegalMonetaryTotal><TaxExclusiveAmount>1000</TaxExclusiveAmount><TaxInclusiveAmount>1210</TaxInclusiveAmount><AlreadyClaimedTaxExclusiveAmount>0</AlreadyClaimedTaxExclusiveAmount><AlreadyClaimedTaxInclusiveAmount>0</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxExclusiveAmount>1000</DifferenceTaxExclusiveAmount><DifferenceTaxInclusiveAmount>1210</DifferenceTaxInclusiveAmount><PayableRoundingAmount>0</PayableRoundingAmount><PaidDepositsAmount>0</PaidDepositsAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad zaklad22 zakzal22 dan22 zaokzak22 zaokdan22 zakladkcs kcs castka zbyva zaplaceno
  FV260311 1000.00 1000.00 210.00  100.00  21.00 1210.00 1210.00 1210.00 1210.00 ne
  FV260312 1000.00 1000.00 210.00 -100.00 -21.00 1210.00 1210.00 1210.00 1210.00 ne
expect table poh1r nazev pocet kcs cena
  Montáž 1  900.00  900.00
  Montáž 1 1100.00 1100.00
row 1
screenshot xml-import-rows-differ-from-breakdown
