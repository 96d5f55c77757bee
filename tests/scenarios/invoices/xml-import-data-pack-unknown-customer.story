# A data pack of another program adds no partners, and each of its invoices is taken as it came: the one whose
# customer the partners lack is stored with that customer's IČO and name beside its neighbour, though the invoice's
# window would refuse it.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/BALIK.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260601</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>2</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>500</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260602</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Beta a.s.</typ:company><typ:ico>45274649</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Zboží</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad icoodb nazodb kcs
  FV260601 25063677 "Alfa s.r.o." 1210.00
  FV260602 45274649 "Beta a.s."    121.00
expect table cisico ico=45274649 ico
