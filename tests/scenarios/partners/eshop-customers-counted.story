# The e-shop's new customers are counted as they were stored: a customer whom the card refuses for a tab in his name
# is told and not counted.
given file $TMP/eshop/tab.xml
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky><Polozka><ico>27082440</ico><nazev>Zákazník&#9;z webu</nazev></Polozka></Polozky></CisIco>
  </KOLTDATA>
serve cAdresaEshop zip ICO_1.XML=$TMP/eshop/tab.xml
secret eshop:$SERVER klic
open CisIco
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
expect message "ICO_1.XML" "1. Zákazník"
expect message "Počet importovaných záznamů: 0 z 1"
expect table cisico ico=27082440 nazev

# An archive that holds one name twice is told so, and each of its entries is read, as the invoices' download reads
# them: nothing is lost without a word, and the count is of the customers stored.
given file $TMP/eshop/prvni.xml
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky><Polozka><ico>27082440</ico><nazev>První zákazník</nazev></Polozka></Polozky></CisIco>
  </KOLTDATA>
given file $TMP/eshop/druhy.xml
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky><Polozka><ico>45274649</ico><nazev>Druhý zákazník</nazev></Polozka></Polozky></CisIco>
  </KOLTDATA>
serve cAdresaEshop zip ICO_7.XML=$TMP/eshop/prvni.xml ICO_7.XML=$TMP/eshop/druhy.xml
secret eshop:$SERVER klic
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
screenshot eshop-customers-name-twice
expect message "ICO_7.XML" "dvakrát"
expect message "Počet importovaných záznamů: 2 z 2"
expect table cisico ico=27082440 nazev eshop
  "První zákazník" ano
expect table cisico ico=45274649 nazev eshop
  "Druhý zákazník" ano

# An empty file of the archive is refused by its name in the archive, not by the path of a working copy.
given file $TMP/eshop/prazdny.xml
  x
spoil file $TMP/eshop/prazdny.xml cut 2
serve cAdresaEshop zip ICO_9.XML=$TMP/eshop/prazdny.xml
secret eshop:$SERVER klic
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
expect message "XML soubor ICO_9.XML nemá správný formát!"
expect message "Počet importovaných záznamů: 0 z 1"
