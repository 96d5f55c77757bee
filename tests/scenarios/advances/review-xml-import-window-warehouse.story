# The warehouse chosen among the options of the XML import of issued advance invoices becomes the window's warehouse:
# the next new advance invoice proposes it.
given cisskl sklad=2 nazev="Sklad Brno"
given cisico ico=25063677 nazev="Alfa s.r.o."
setting cVrkPoh3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260671</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak3
press "Načtení faktury z XML souboru."
press "OK"
type "Druh dokladu" FZV
type "Sklad" 2
screenshot xml-import-advances-options
screenshot xml-import-advances-progress at "Probíhá převod XML souboru. Čekejte..."
press "OK"
expect message "Hotovo, import souborů byl dokončen."
# The run's window bears the import's own title, and its bar tells how far the import has got.
expect progress-window "Import vydaných zálohových faktur z XML" 1 Přerušit
expect progress
  "Probíhá převod XML souboru. Čekejte..."
  "Import. 100%"
expect table poh3 doklad sklad
  ZV260671 2
press "Nová faktura"
expect "Sklad" 2
press "Storno"
