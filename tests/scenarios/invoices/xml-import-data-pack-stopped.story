# A data pack whose import is stopped with "Přerušit" keeps the invoices that were committed and stays in the folder;
# the next run takes it up after its last committed invoice, imports none of them twice and moves the pack to the
# archive.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/BALIK.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:number><typ:numberRequested>FV260601</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:number><typ:numberRequested>FV260602</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>2</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='3'><inv:invoice><inv:invoiceHeader><inv:number><typ:numberRequested>FV260603</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>3</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='4'><inv:invoice><inv:invoiceHeader><inv:number><typ:numberRequested>FV260604</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>4</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
stop run after 2
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260601 121.00
  FV260602 242.00
expect file "$TMP/prijem/BALIK.XML" "FV260604"

press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260601 121.00
  FV260602 242.00
  FV260603 363.00
  FV260604 484.00
expect file "$TMP/archiv/BALIK_20260310_093000.XML" "FV260601"
