# ISDOC identifies an article by the EAN of the card in the row's warehouse even when that card has none; EDI takes
# the EAN of the invoice's warehouse then.
include company.steps
given sklkarta sklad=2 typ=1 oznaceni=SROUB nazev="Šroub M8" mjp=ks dph=21 ean=8590000000017
include stock-invoice.steps
change poh1 set sklad=2
restart
open Fak1
setting nVrkCert 2
setting cVrkPoh1Exp "$TMP"
page "Faktura"
press "Export faktury do XML tvaru."
press "OK"
file "$TMP/faktura.ISDOC"
expect message "Export dokončen."
expect file "$TMP/faktura.ISDOC" "<Description>" "<CatalogueItemIdentification><ID/></CatalogueItemIdentification><SellersItemIdentification><ID>SROUB</ID>"
expect not-in-file "$TMP/faktura.ISDOC" 8590000000017

setting cVrkXmlEdiIdfrom KOLTSTAVBY
press "Export faktury do XML tvaru."
choose "EDI INVOIC (pro převodník XML2EDI)"
press "OK"
file "$TMP/edi.XML"
type "EDI identifikátor příjemce" ALFA-EDI
press "OK"
expect message "Export dokončen."
expect file "$TMP/edi.XML" "<article_ean>8590000000017</article_ean>"
