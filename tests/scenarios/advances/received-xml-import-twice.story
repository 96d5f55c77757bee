# A supplier's advance file read twice becomes two advance invoices, each numbered from the series: the second one of
# the same supplier and symbol is only a duplicate that its window would tell of, not a reason to leave it out.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF77.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-77</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate><VariableSymbol>2026077</VariableSymbol></Details></Payment></PaymentMeans>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
expect message "Hotovo, import souborů byl dokončen."
# No archive folder is set, so the file stays where it was and the next run reads it again.
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad variabil icodod kcs
  FP2600001 2026077 45274649 1210.00
  FP2600002 2026077 45274649 1210.00
