# A supplier's advance file is taken as it came: a supplier whom the partners lack is stored on the advance invoice,
# though its window would refuse him, with the centre that the options give.
given cisstred stred=QQ nazev="Montáže"
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF80.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-80</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate><VariableSymbol>2026080</VariableSymbol></Details></Payment></PaymentMeans>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
type "Středisko" QQ
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad variabil icodod nazdod stred kcs
  FP2600001 2026080 45274649 "Beta a.s." QQ 1210.00
expect table cisico ico=45274649 ico
