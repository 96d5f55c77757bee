# A supplier's advance invoice sent as an ISDOC file becomes a received advance invoice numbered from the series.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
setting cVrkFaBankUct KB
given file "$TMP/zalohy/ZF77.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-77</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate><ID>123456789</ID><BankCode>0800</BankCode><VariableSymbol>2026077</VariableSymbol></Details></Payment></PaymentMeans>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
expect "Bankovní účet" KB
screenshot received-xml-import-options
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad variabil icodod ucet kcs dan22
  FP2600001 2026077 45274649 123456789/0800 1210.00 210.00

# A non-payer claims no deduction of the supplier's tax: the advance invoice keeps its tax, of the type "NE".
company non-payer
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/neplatce"
given file "$TMP/neplatce/ZF78.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-78</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad ex narok kcs dan22
  FP2600001 NE 0 1210.00 210.00
