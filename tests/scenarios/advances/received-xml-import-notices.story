# A received advance file that is refused still tells that its type is not that of an advance invoice, before why
# it was refused.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF79.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>ZF-79</ID><IssueDate>2026-03-02</IssueDate><ForeignCurrencyCode>XQZ</ForeignCurrencyCode>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmountCurr>40</TaxableAmountCurr><TaxableAmount>1000</TaxableAmount><TaxAmountCurr>8.4</TaxAmountCurr><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmountCurr>48.4</PayableAmountCurr><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
expect message "Typ dokumentu neodpovídá stanovenému formátu."
expect message "XQZ"
expect message "Hotovo, import souborů byl dokončen."
expect file "$TMP/zalohy/ZF79.ISDOC" "ZF-79"
