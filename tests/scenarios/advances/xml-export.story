# Advance invoices go out as ISDOC files, one from its page or a batch from the list, and as EDI files.
include advance.steps
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Druhá záloha"
type kcs 2000
press "Uložení zápisu"
setting nVrkCert 2
setting cVrkPoh3Exp "$TMP"
screenshot advance-xml-window

page "Faktura"
press "Export faktury do XML souboru."
screenshot advance-xml-format
press "OK"
file "$TMP/jedna.ISDOC"
expect message "Export dokončen."
expect file "$TMP/jedna.ISDOC" "http://isdoc.cz/namespace/2013" "<DocumentType>4</DocumentType>" "<ID>26200002</ID>" "<PaidDepositsAmount>0</PaidDepositsAmount>" "<PayableAmount>2420</PayableAmount>"
expect not-in-file "$TMP/jedna.ISDOC" "TaxPointDate"
expect setting cVrkPoslExpPoh3 26200002

page "Přehled"
press "Export faktury do XML souboru."
choose "Verze ISDOC" "5.2"
tick "Vytvořit soubor ZIP"
press "OK"
screenshot advance-xml-batch
press "OK"
expect message "Export dokončen."
expect file "$TMP/INVOIC26200001.ISDOC" "http://isdoc.cz/namespace/invoice" "5.2" "<DocumentType>4</DocumentType>" "<ID>26200001</ID>" "<PayableAmount>12100</PayableAmount>"
expect file "$TMP/INVOIC26200001-26200002.ZIP" INVOIC26200001.ISDOC INVOIC26200002.ISDOC
expect setting cVrkPoslExpPoh3 26200002

# A batch of which the user unmarks everything exports nothing; a cancelled one has nothing to export.
press "Export faktury do XML souboru."
press "OK"
press "Odznačit vše"
press "OK"
expect message "Nebyla vybrána žádná faktura nebo nemá ani jeden řádek. Není co exportovat."
press "Export faktury do XML souboru."
press "OK"
press "Storno"
expect message "Není nic k Exportu"
expect setting cVrkPoslExpPoh3 26200002

# The EDI envelope of an advance invoice is proposed from the company's identifiers.
setting cVrkXmlEdiIdto ODBERATEL
setting cVrkXmlEdiIdfrom KOLTSTAVBY
page "Faktura"
press "Export faktury do XML souboru."
choose "EDI INVOIC (pro převodník XML2EDI)"
press "OK"
file "$TMP/edi.XML"
expect "EDI identifikátor příjemce" ODBERATEL
expect "EDI identifikátor odesílatele" KOLTSTAVBY
# Each field of the envelope has a key of its own.
key Alt+M
keys 8594000000005
screenshot advance-edi-envelope
press "OK"
expect message "Export dokončen."
expect file "$TMP/edi.XML" ODBERATEL KOLTSTAVBY 26200002 "<place_of_delivery_ean>8594000000005</place_of_delivery_ean>" "<price_invoiced>2420</price_invoiced>" "<taxable_amount>2000</taxable_amount>" "<remains_unsettled>2420</remains_unsettled>"
expect not-in-file "$TMP/edi.XML" "date_of_tax" "paid_advance_payment"

# An advance invoice of a typed breakdown has no rows for an ISDOC file.
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Rozpis"
type zaklad22 500
press "Uložení zápisu"
page "Faktura"
press "Export faktury do XML souboru."
press "OK"
expect message "ISDOC formát nepodporuje fakturu bez řádků. V exportu do XML tvaru nelze pokračovat!"

# From the list as well: the advance invoice on show has no rows, so no batch is offered.
page "Přehled"
press "Export faktury do XML souboru."
press "OK"
expect message "ISDOC formát nepodporuje fakturu bez řádků. V exportu do XML tvaru nelze pokračovat!"
