# With no VAT document type among the options of the XML import of received advance invoices, an imported advance
# invoice takes the type of its kind, as a new one of that kind does in the window.
change cisdokl druh=FZP set ex2=DZ
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF91.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-91</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
# Without a kind OK refuses, and leaves the cursor in the kind.
type "Druh dokladu" ""
press "OK"
expect message "Druh dokladu nemůže být prázdný!"
expect focus "Druh dokladu"
type "Druh dokladu" FZP
expect "Typ daňového dokladu" ""
# The own account of the last advance invoice is shown for orientation; an imported one names none.
expect disabled "Bankovní účet"
screenshot received-xml-import-options-kind-type
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect progress-window "Import zálohových faktur z XML" 1 Přerušit
expect progress
  "Probíhá převod XML souboru. Čekejte..."
  "Import. 100%"
expect table zav3 doklad variabil ex uct
  FZ2600001 ZF-91 DZ ""
