# A supplier's advance file without a number of its own is taken with an empty variable symbol, numbered from the
# series, with no question: the question whether to save without the symbol is its window's.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF81.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate></Details></Payment></PaymentMeans>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad variabil icodod kcs
  FP2600001 "" 45274649 1210.00
