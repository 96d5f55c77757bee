# A corrective tax document of a data pack is supplied on the day on which its VAT applies, and that day is the day of
# its delivery too; one that lowers the tax was delivered on the day of its issue.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/BALIK.XML"
  <?xml version='1.0' encoding='UTF-8'?>
  <dat:dataPack xmlns:dat='urn:balik:data' xmlns:inv='urn:balik:invoice' xmlns:typ='urn:balik:type' id='1' application='e-shop' version='2.0'>
  <dat:dataPackItem id='1'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedCorrectiveTax</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260711</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-01</inv:dateTax><inv:dateApplicationVAT>2026-03-05</inv:dateApplicationVAT>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Doúčtováno</inv:text><inv:quantity>1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice><typ:priceVAT>21</typ:priceVAT></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  <dat:dataPackItem id='2'><inv:invoice><inv:invoiceHeader><inv:invoiceType>issuedCorrectiveTax</inv:invoiceType>
  <inv:number><typ:numberRequested>FV260712</typ:numberRequested></inv:number><inv:date>2026-03-09</inv:date><inv:dateTax>2026-03-01</inv:dateTax><inv:dateApplicationVAT>2026-03-05</inv:dateApplicationVAT>
  <inv:partnerIdentity><typ:address><typ:company>Alfa s.r.o.</typ:company><typ:ico>25063677</typ:ico></typ:address></inv:partnerIdentity></inv:invoiceHeader>
  <inv:invoiceDetail><inv:invoiceItem><inv:text>Vráceno</inv:text><inv:quantity>-1</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:homeCurrency><typ:unitPrice>100</typ:unitPrice><typ:priceVAT>-21</typ:priceVAT></inv:homeCurrency></inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>
  </dat:dataPack>
open Poh1
press "Načtení faktury z XML tvaru."
choose "Datový balíček XML"
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad dobropis vystavena uskut pripad dobrdat kcs
  FV260711 ano 9.3.2026 5.3.2026 5.3.2026 5.3.2026  121.00
  FV260712 ano 9.3.2026 5.3.2026 5.3.2026 9.3.2026 -121.00
