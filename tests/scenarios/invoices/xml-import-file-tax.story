# An ISDOC invoice that deducts a tax advance: the file's breakdown gives the rate's whole tax, 630 Kč on its 3 000 Kč,
# of which the advance claimed 210 Kč; the invoice charges the 420 Kč that remain, beside the deducted 210 Kč, and
# owes the file's 2 420 Kč.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given danzal doklad=DZ260001 ico=25063677 mena=CZK kurz=1 kcs=1210 castka=1210 zaklad2=1000 dan2=210 zaplaceno=20.02.2026
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260201</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>3000</LineExtensionAmount><LineExtensionTaxAmount>630</LineExtensionTaxAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <TaxedDeposits><TaxedDeposit><ID>DZ260001</ID><VariableSymbol>***</VariableSymbol><TaxableDepositAmount>1000</TaxableDepositAmount><TaxInclusiveDepositAmount>1210</TaxInclusiveDepositAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></TaxedDeposit></TaxedDeposits>
  <TaxTotal><TaxSubTotal><TaxableAmount>3000</TaxableAmount><TaxAmount>630</TaxAmount><AlreadyClaimedTaxableAmount>1000</AlreadyClaimedTaxableAmount><AlreadyClaimedTaxAmount>210</AlreadyClaimedTaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><TaxInclusiveAmount>3630</TaxInclusiveAmount><PayableAmount>2420</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad dan22 dan22c zaldan22 kcs
  FV260201 420.00 420.00 210.00 2420.00
