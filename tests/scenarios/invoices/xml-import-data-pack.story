# A data pack is read by the names of its elements, whatever address its prefixes are bound to, and each of its
# invoices goes its own way: the one without a number is refused with its reason, the others are imported, and the
# pack stays in the import folder to be mended.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/BALIK.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260501</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>2</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>500</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax>
  <inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='3'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260502</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax>
  <inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>low</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Prázdné číslo dokladu. Doklad nebude přihrán." "Soubor BALIK.XML proto zůstává ve složce importu."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260501 1210.00
  FV260502 112.00
expect file "$TMP/prijem/BALIK.XML" "FV260501"

# A file with no invoice at all is not of the format and stays; one whose root has another name is read by its items.
# The pack read again brings nothing twice.
given file "$TMP/prijem/PRAZDNY.XML"
  <dat:dataPack xmlns:dat='urn:balik:data' id='2' application='e-shop' version='2.0'><dat:note>bez faktur</dat:note></dat:dataPack>
given file "$TMP/prijem/KOREN.XML"
  <dat:jinyKoren xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260503</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax>
  <inv:partnerIdentity><typ:address><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>300</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:jinyKoren>
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
press "OK"
expect message "Prázdné číslo dokladu. Doklad nebude přihrán."
expect message "Typ dokumentu neodpovídá stanovenému formátu."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260501 1210.00
  FV260502 112.00
  FV260503 363.00
expect file "$TMP/prijem/PRAZDNY.XML" "bez faktur"
expect file "$TMP/archiv/KOREN_20260310_093000.XML" "FV260503"
