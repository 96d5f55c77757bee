# Invoices go out as ISDOC files, one from its page or a batch from the list, packed into a ZIP file.
include company.steps
include stock-invoice.steps
include stock-invoice.steps
setting nVrkCert 2
setting cVrkPoh1Exp "$TMP"
page "Faktura"
press "Export faktury do XML tvaru."
screenshot xml-format
press "OK"
file "$TMP/jedna.ISDOC"
expect message "Export dokončen."
expect file "$TMP/jedna.ISDOC" "http://isdoc.cz/namespace/2013" "<ID>26100002</ID>" "<ID>SROUB</ID>"
expect setting cVrkPoslExpPoh1 26100002

page "Přehled"
press "Export faktury do XML tvaru."
choose "EDI INVOIC (pro převodník XML2EDI)"
choose "ISDOC"
choose "Verze ISDOC" "5.2"
tick "Vytvořit soubor ZIP"
press "OK"
screenshot xml-batch
press "OK"
expect message "Export dokončen."
expect file "$TMP/INVOIC26100001.ISDOC" "http://isdoc.cz/namespace/invoice" "version=" "5.2" "<ID>26100001</ID>"
expect file "$TMP/INVOIC26100001-26100002.ZIP" INVOIC26100001.ISDOC INVOIC26100002.ISDOC
expect setting cVrkPoslExpPoh1 26100002

# An EDI file goes inside the envelope that the user confirms.
setting cVrkXmlEdiIdfrom KOLTSTAVBY
page "Faktura"
press "Export faktury do XML tvaru."
choose "EDI INVOIC (pro převodník XML2EDI)"
press "OK"
file "$TMP/edi.XML"
expect "EDI identifikátor odesílatele" KOLTSTAVBY
type "EDI identifikátor příjemce" ALFA-EDI
screenshot edi-envelope
press "OK"
expect message "Export dokončen."
expect file "$TMP/edi.XML" ALFA-EDI KOLTSTAVBY 26100002
