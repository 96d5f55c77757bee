# A supplier's advance invoice whose note holds line breaks and tabs is taken: its subject, a one-line text that the
# note's start fills, has each run of the note's line breaks, tabs and blanks as one blank.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
setting cVrkFaBankUct KB
given file "$TMP/zalohy/ZF79.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-79</ID><IssueDate>2026-03-02</IssueDate><Note>Záloha&#13;&#10;&#10;na &#9;stroje</Note>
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
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 variabil predmet
  2026079 "Záloha na stroje"
