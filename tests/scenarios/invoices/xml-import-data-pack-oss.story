# An invoice of a data pack marked as a sale under the one-stop shop is of that type alone: the domestic invoice after
# it in the pack takes the type that the options chose, and so does the next run.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/BALIK.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260721</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:MOSS><typ:ids>SK</typ:ids></inv:MOSS>
  <inv:partnerIdentity><typ:address><typ:name>Ján Kováč</typ:name></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Kniha</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260722</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax>
  <inv:partnerIdentity><typ:address><typ:name>Jan Novák</typ:name></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Kniha</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
choose "Typ daňového dokladu" D1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad ex kodsazeu kcs
  FV260721 ES SK 123.00
  FV260722 D1 "" 121.00
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
expect "Typ daňového dokladu" D1
press "Storno"
