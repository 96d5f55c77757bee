# A data pack of the invoicing service completes the partners: a customer whom they lack is added with the file's
# address and VAT number, and a known one takes the file's address where the settings let files update partners. Its
# invoice takes its subject from its first row, its payment form from the file as a word with a capital, and is paid
# on delivery where the file names no form.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting lVrkPoh1Cisico ano
given file "$TMP/prijem/FAKTURY.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' application='Fakturoid' id='1' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260601</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Beta a.s.</typ:company><typ:city>Praha</typ:city><typ:street>Nová 3</typ:street><typ:zip>110 00</typ:zip><typ:ico>45274649</typ:ico><typ:dic>CZ45274649</typ:dic></typ:address></inv:partnerIdentity>
  <inv:paymentType><typ:paymentType>draft</typ:paymentType></inv:paymentType></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Konzultace</inv:text><inv:quantity>2</inv:quantity><inv:unit>hod</inv:unit><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>500</typ:unitPrice></inv:homeCurrency></inv:invoiceItem>
  <inv:invoiceItem><inv:text>Cestovné</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedInvoice</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260602</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-09</inv:dateTax><inv:dateDue>2026-03-23</inv:dateDue>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:city>Olomouc</typ:city><typ:street>Krátká 1</typ:street><typ:zip>779 00</typ:zip><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Servis</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>300</typ:unitPrice></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad icoodb nazodb predmet foruhr kcs poznamka
  FV260601 45274649 "Beta a.s."   Konzultace Draft   1331.00 "\rNačteno ze souboru FAKTURY_20260310_093000.XML"
  FV260602 25063677 "Alfa s.r.o." Servis     Dobírka  363.00 "\rNačteno ze souboru FAKTURY_20260310_093000.XML"
expect table cisico nazev ulice psc misto dic
  "Alfa s.r.o." "Krátká 1" "779 00" Olomouc CZ25063677
  "Beta a.s."   "Nová 3"   "110 00" Praha   CZ45274649
