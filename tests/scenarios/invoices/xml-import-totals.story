# An ISDOC invoice that deducts a tax advance keeps the advance in its totals: the amount before the deduction, the
# deducted advances and what is left to pay, beside the drawing of the advance.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given danzal doklad=DZ260001 ico=25063677 mena=CZK kurz=1 kcs=1210 castka=1210 zaklad2=1000 dan2=210 zaplaceno=20.02.2026
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260201</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>3000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <TaxedDeposits><TaxedDeposit><ID>DZ260001</ID><VariableSymbol>***</VariableSymbol><TaxableDepositAmount>1000</TaxableDepositAmount><TaxInclusiveDepositAmount>1210</TaxInclusiveDepositAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></TaxedDeposit></TaxedDeposits>
  <TaxTotal><TaxSubTotal><TaxableAmount>2000</TaxableAmount><TaxAmount>420</TaxAmount><AlreadyClaimedTaxableAmount>1000</AlreadyClaimedTaxableAmount><AlreadyClaimedTaxAmount>210</AlreadyClaimedTaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><TaxInclusiveAmount>3630</TaxInclusiveAmount><PayableAmount>2420</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad zaklad22 zakzal22 dan22 zaloha22 zaldan22 zalohakcs zakladkcs kcs zbyva
  FV260201 3000.00 2000.00 420.00 1000.00 210.00 1210.00 3630.00 2420.00 2420.00
expect table poh1dz dokladdz kc
  DZ260001 1210.00
expect table danzal cerpkcs cerpano
  1210.00 ano

# A file that rounds its amount to pay where the company would not keeps the rounding as a row at the zero rate, and
# the invoice names it as its rounding and as the rounding part of its zero-rate base.
given file "$TMP/prijem/FA2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260202</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>999.67</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <TaxTotal><TaxSubTotal><TaxableAmount>999.67</TaxableAmount><TaxAmount>209.93</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><TaxInclusiveAmount>1209.60</TaxInclusiveAmount><PayableRoundingAmount>0.40</PayableRoundingAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad=FV260202 zaokrouh zaklad0 zakzal0 zaokzak0 dan22 kcs
  0.40 0.40 0.40 0.40 209.93 1210.00
