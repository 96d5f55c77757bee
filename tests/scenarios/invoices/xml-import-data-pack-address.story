# An invoice of a data pack is a price-list invoice of the receivables register, and its recipient's address is the
# file's: the town with its postcode on the second line, the street on the third; a delivery address, later in the
# file, takes the place of the partner's.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/BALIK.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260501</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:city>Brno</typ:city><typ:street>Dlouhá 5</typ:street><typ:zip>612 00</typ:zip><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>2</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>500</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260502</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:city>Brno</typ:city><typ:street>Dlouhá 5</typ:street><typ:zip>612 00</typ:zip><typ:ico>25063677</typ:ico></typ:address>
  <typ:shipToAddress><typ:name>Sklad Alfa</typ:name><typ:city>Olomouc</typ:city><typ:street>Krátká 1</typ:street><typ:zip>779 00</typ:zip></typ:shipToAddress></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad typfa prijemce prijemce2 prijemce3
  FV260501 16 "Alfa s.r.o." "Brno 612 00"    "Dlouhá 5"
  FV260502 16 "Sklad Alfa"  "Olomouc 779 00" "Krátká 1"
