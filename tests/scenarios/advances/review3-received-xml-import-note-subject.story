# A supplier's advance invoice whose note holds a line break and a tab would put them into the advance's subject, a
# one-line text that the note's start fills: it is refused, naming it, as one with a line break in a name is, rather
# than stored with the break in its subject.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
setting cVrkFaBankUct KB
given file "$TMP/zalohy/ZF79.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-79</ID><IssueDate>2026-03-02</IssueDate><Note>Záloha&#10;na&#9;stroje</Note>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate><ID>123456789</ID><BankCode>0800</BankCode><VariableSymbol>2026079</VariableSymbol></Details></Payment></PaymentMeans>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
screenshot review3-received-advance-import-note-subject
expect message ZF-79 "řídicí znak s kódem 10"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad
