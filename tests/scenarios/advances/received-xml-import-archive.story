# A received advance file whose name the archive folder holds already asks whether to replace the archived one, No
# proposed: No keeps the new file in the import folder without a further word, Yes puts it in place of the other.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
setting cVrkZav3ImpZ "$TMP/archiv"
given file "$TMP/archiv/ZF80.ISDOC"
  starší soubor
given file "$TMP/zalohy/ZF80.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-80</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
answer "ZF80.ISDOC\" již v záložním adresáři existuje! Chcete jej přepsat?" Enter
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 variabil kcs
  ZF-80 1210.00
expect file "$TMP/zalohy/ZF80.ISDOC" "ZF-80"
expect file "$TMP/archiv/ZF80.ISDOC" "starší soubor"

# The next run counts the file as imported before and asks again; Yes moves it in place of the archived one.
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FP
press "OK"
answer "již v záložním adresáři existuje!" Ano
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 variabil
  ZF-80
expect file "$TMP/archiv/ZF80.ISDOC" "ZF-80"
