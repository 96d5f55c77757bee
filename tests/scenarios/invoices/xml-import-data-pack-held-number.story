# Each invoice of a data pack goes its own way: one whose number the register already holds is kept out, the present
# invoice staying as it is, while the next one of the pack goes in.
include company.steps
given invoice doklad=FV260701 variabil=FV260701 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem
  kcs dan
  800 21
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/BALIK.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260701</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>2</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>500</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260702</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260701 968.00
  FV260702 121.00
