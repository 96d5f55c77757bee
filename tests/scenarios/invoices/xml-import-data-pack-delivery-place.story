# A customer whom the partners lack, added from a data pack of the invoicing service, keeps the delivery address of
# the file as his contact: its name, street, town and postcode.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FAKTURY.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' application='Fakturoid' id='1' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260611</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Beta a.s.</typ:company><typ:city>Praha</typ:city><typ:street>Nová 3</typ:street><typ:zip>110 00</typ:zip><typ:ico>45274649</typ:ico></typ:address>
  <typ:shipToAddress><typ:name>Jan Novák</typ:name><typ:city>Kolín</typ:city><typ:street>Krátká 1</typ:street><typ:zip>280 02</typ:zip></typ:shipToAddress></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Konzultace</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>500</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad icoodb prijemce
  FV260611 45274649 "Jan Novák"
expect table cisico ico=45274649 nazev ulice
  "Beta a.s." "Nová 3"
expect table cisicok kontakt ulice misto psc
  "Jan Novák" "Krátká 1" Kolín "280 02"
