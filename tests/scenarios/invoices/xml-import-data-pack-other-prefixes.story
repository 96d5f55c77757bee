# A data pack is known by what its elements are, not by the prefixes that a file binds to their namespaces: items
# under another prefix of the pack's namespace, and an invoice whose own elements carry other prefixes, are the same
# pack, and each brings its invoice in full.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/POLOZKY.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:pck='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <pck:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV261401</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>2</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>500</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></pck:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad nazodb kcs
  FV261401 "Alfa s.r.o." 1210.00
expect file "$TMP/archiv/POLOZKY_20260310_093000.XML" FV261401

given file "$TMP/prijem/FAKTURA.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:fa='urn:balik:invoice' xmlns:t='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><fa:invoice><fa:invoiceHeader><fa:invoiceType>issuedInvoice</fa:invoiceType>
  <fa:number><t:numberRequested>FV261402</t:numberRequested></fa:number><fa:date>2026-03-09</fa:date><fa:dateTax>2026-03-09</fa:dateTax><fa:dateDue>2026-03-23</fa:dateDue>
  <fa:partnerIdentity><t:address><t:company>Alfa s.r.o.</t:company><t:ico>25063677</t:ico></t:address></fa:partnerIdentity></fa:invoiceHeader>
  <fa:invoiceDetail><fa:invoiceItem><fa:text>Zboží</fa:text><fa:quantity>2</fa:quantity><fa:rateVAT>high</fa:rateVAT><fa:homeCurrency><t:unitPrice>500</t:unitPrice></fa:homeCurrency></fa:invoiceItem></fa:invoiceDetail></fa:invoice></dat:dataPackItem>
  </dat:dataPack>
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad nazodb kcs
  FV261401 "Alfa s.r.o." 1210.00
  FV261402 "Alfa s.r.o." 1210.00
expect file "$TMP/archiv/FAKTURA_20260310_093000.XML" FV261402
