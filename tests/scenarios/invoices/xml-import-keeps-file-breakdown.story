# An ISDOC invoice that deducts a tax advance keeps the breakdown and the totals of its file, as the sender computed
# them, and is not computed again from its rows: the sender rounded the tax of each line, 630,01 Kč on a base of
# 3 000 Kč where the rate would give 630,00 Kč, and the invoice charges the 420,01 Kč that remain after the advance's
# 210 Kč. The first file gives its breakdown as the program itself writes it, the base and tax that remain after the
# advance; the second as the standard has it, the whole base and tax beside their difference. Both are the same
# invoice.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given danzal doklad=DZ260001 ico=25063677 mena=CZK kurz=1 kcs=1210 castka=1210 zaklad2=1000 dan2=210 zaplaceno=20.02.2026
given danzal doklad=DZ260002 ico=25063677 mena=CZK kurz=1 kcs=1210 castka=1210 zaklad2=1000 dan2=210 zaplaceno=20.02.2026
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260211</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines>
  <InvoiceLine><InvoicedQuantity unitCode='ks'>1</InvoicedQuantity><LineExtensionAmount>1000.50</LineExtensionAmount><LineExtensionTaxAmount>210.11</LineExtensionTaxAmount><UnitPrice>1000.50</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine>
  <InvoiceLine><InvoicedQuantity unitCode='ks'>1</InvoicedQuantity><LineExtensionAmount>1999.50</LineExtensionAmount><LineExtensionTaxAmount>419.90</LineExtensionTaxAmount><UnitPrice>1999.50</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Materiál</Description></Item></InvoiceLine>
  </InvoiceLines>
  <TaxedDeposits><TaxedDeposit><ID>DZ260001</ID><VariableSymbol>***</VariableSymbol><TaxableDepositAmount>1000</TaxableDepositAmount><TaxInclusiveDepositAmount>1210</TaxInclusiveDepositAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></TaxedDeposit></TaxedDeposits>
  <TaxTotal><TaxSubTotal><TaxableAmount>2000</TaxableAmount><TaxAmount>420.01</TaxAmount><TaxInclusiveAmount>2420.01</TaxInclusiveAmount><AlreadyClaimedTaxableAmount>1000</AlreadyClaimedTaxableAmount><AlreadyClaimedTaxAmount>210</AlreadyClaimedTaxAmount><AlreadyClaimedTaxInclusiveAmount>1210</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxableAmount>2000</DifferenceTaxableAmount><DifferenceTaxAmount>420.01</DifferenceTaxAmount><DifferenceTaxInclusiveAmount>2420.01</DifferenceTaxInclusiveAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal><TaxAmount>420.01</TaxAmount></TaxTotal>
  <LegalMonetaryTotal><TaxExclusiveAmount>3000</TaxExclusiveAmount><TaxInclusiveAmount>3630.01</TaxInclusiveAmount><AlreadyClaimedTaxExclusiveAmount>1000</AlreadyClaimedTaxExclusiveAmount><AlreadyClaimedTaxInclusiveAmount>1210</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxExclusiveAmount>2000</DifferenceTaxExclusiveAmount><DifferenceTaxInclusiveAmount>2420.01</DifferenceTaxInclusiveAmount><PayableRoundingAmount>0</PayableRoundingAmount><PaidDepositsAmount>0</PaidDepositsAmount><PayableAmount>2420.01</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260212</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines>
  <InvoiceLine><InvoicedQuantity unitCode='ks'>1</InvoicedQuantity><LineExtensionAmount>1000.50</LineExtensionAmount><LineExtensionTaxAmount>210.11</LineExtensionTaxAmount><UnitPrice>1000.50</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine>
  <InvoiceLine><InvoicedQuantity unitCode='ks'>1</InvoicedQuantity><LineExtensionAmount>1999.50</LineExtensionAmount><LineExtensionTaxAmount>419.90</LineExtensionTaxAmount><UnitPrice>1999.50</UnitPrice><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Materiál</Description></Item></InvoiceLine>
  </InvoiceLines>
  <TaxedDeposits><TaxedDeposit><ID>DZ260002</ID><VariableSymbol>***</VariableSymbol><TaxableDepositAmount>1000</TaxableDepositAmount><TaxInclusiveDepositAmount>1210</TaxInclusiveDepositAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></TaxedDeposit></TaxedDeposits>
  <TaxTotal><TaxSubTotal><TaxableAmount>3000</TaxableAmount><TaxAmount>630.01</TaxAmount><TaxInclusiveAmount>3630.01</TaxInclusiveAmount><AlreadyClaimedTaxableAmount>1000</AlreadyClaimedTaxableAmount><AlreadyClaimedTaxAmount>210</AlreadyClaimedTaxAmount><AlreadyClaimedTaxInclusiveAmount>1210</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxableAmount>2000</DifferenceTaxableAmount><DifferenceTaxAmount>420.01</DifferenceTaxAmount><DifferenceTaxInclusiveAmount>2420.01</DifferenceTaxInclusiveAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal><TaxAmount>630.01</TaxAmount></TaxTotal>
  <LegalMonetaryTotal><TaxExclusiveAmount>3000</TaxExclusiveAmount><TaxInclusiveAmount>3630.01</TaxInclusiveAmount><AlreadyClaimedTaxExclusiveAmount>1000</AlreadyClaimedTaxExclusiveAmount><AlreadyClaimedTaxInclusiveAmount>1210</AlreadyClaimedTaxInclusiveAmount><DifferenceTaxExclusiveAmount>2000</DifferenceTaxExclusiveAmount><DifferenceTaxInclusiveAmount>2420.01</DifferenceTaxInclusiveAmount><PayableRoundingAmount>0</PayableRoundingAmount><PaidDepositsAmount>0</PaidDepositsAmount><PayableAmount>2420.01</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad zaklad22 zakzal22 dan22 zaloha22 zaldan22 zalohakcs zakladkcs kcs zbyva
  FV260211 3000.00 2000.00 420.01 1000.00 210.00 1210.00 3630.01 2420.01 2420.01
  FV260212 3000.00 2000.00 420.01 1000.00 210.00 1210.00 3630.01 2420.01 2420.01
expect table poh1r nazev kcs cena
  Montáž   1000.50 1000.50
  Materiál 1999.50 1999.50
  Montáž   1000.50 1000.50
  Materiál 1999.50 1999.50
expect table danzal doklad cerpkcs cerpano
  DZ260001 1210.00 ano
  DZ260002 1210.00 ano
