# A supplier's advance invoice whose supplier's name holds a line break is refused, naming it, as the take-over
# refuses a control character: the advance would keep the break in its supplier's name.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
setting cVrkFaBankUct KB
given file "$TMP/zalohy/ZF79.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-79</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.&#10;Brno</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate><ID>123456789</ID><BankCode>0800</BankCode><VariableSymbol>2026079</VariableSymbol></Details></Payment></PaymentMeans>
  </Invoice>
# One whose constant symbol is wider than the received advance's field is refused by that field's caption, and one
# whose IBAN holds a line break as any other text is.
given file "$TMP/zalohy/ZF80.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-80</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate><ID>123456789</ID><BankCode>0800</BankCode><VariableSymbol>2026080</VariableSymbol><ConstantSymbol>030800</ConstantSymbol></Details></Payment></PaymentMeans>
  </Invoice>
given file "$TMP/zalohy/ZF81.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-81</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate><ID>123456789</ID><BankCode>0800</BankCode><IBAN>CZ6508000000&#10;192000145399</IBAN><VariableSymbol>2026081</VariableSymbol></Details></Payment></PaymentMeans>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
screenshot received-advance-import-line-break
expect message ZF-79 "řídicí znak"
expect message ZF-80 "Evidence přijatých zálohových faktur – Kon.symbol"
expect message ZF-81 "Evidence přijatých zálohových faktur – IBAN" "řídicí znak s kódem 10"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad

# An issued advance invoice whose row holds a line break in its text is refused in the same words.
setting cVrkPoh3Imp "$TMP/vydane"
given file "$TMP/vydane/ZV1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260018</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha&#10;na montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh3
press "Načtení faktury z XML souboru."
press "OK"
type "Druh dokladu" FZV
press "OK"
screenshot issued-advance-import-line-break
expect message ZV260018 "Řádky vydaných zálohových faktur – Název" "řídicí znak s kódem 10"
expect message "Hotovo, import souborů byl dokončen."
expect table poh3 doklad
