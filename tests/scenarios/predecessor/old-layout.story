# A predecessor that keeps its invoices and statements without currencies, and those in a foreign currency in tables
# of their own, comes over into the one register of each kind: the domestic documents in crowns at the rate 1, the
# foreign ones beside them in their currency.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
given predecessor-file $TMP/PEL/DATA/POH1_Z.DBF Poh1_z
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Mena Kurz Castka Kcs ZakladCast ZakladKcs ZaplCastka ZaplKcs ex Denik
  25200001 FV1 18.11.2025 18.11.2025 18.11.2025 45274649 "Beta a.s." 25200001 "Export řeziva" EUR 25 400 10000 400 10000 0 0 E2 0
given predecessor-file $TMP/PEL/DATA/FAKTUR_Z.DBF Faktur_z
  Doklad Text Pocet Castka Kcs Dan
  25200001 "Fošny" 20 400 10000 0
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet Mena PocStav Prijem Vydej Stav PocStavZah PrijemZahr VydejZahr StavZahr
  B "Běžný účet" 123456789/0800 "" 10000 0 500 9500 0 0 0 0
  E "Devizový účet" 223456789/0800 EUR 0 2500 0 2500 0 100 0 100
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka without Pcastka
  Doklad Druh Datum Pv Uct Kcs Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 500 1 2510001 "Platba dodavateli" 5
# A receipt on the account in euros is of a kind of bank receipts.
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BP BP "Bankovní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT IN "Interní doklady" "" ""
given predecessor-file $TMP/PEL/DATA/BANKA_Z.DBF Banka_z
  Doklad Druh Datum Pv Uct Mena Kurz Castka Kcs Kniha Variabil Obsah Denik
  2 BP 28.11.2025 P E EUR 25 100 2500 0 "" "Záloha od odběratele" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The foreign invoice is exempt as a whole, its rows too. Each invoice takes the customer's account, an own account of
# its currency, and the date of its accounting case from its journal entry, or else from its issue abroad.
expect table poh1 doklad mena castka kcs zaplcastka zakladosv zbyva oldverze ucet uct pripad
  25100001 CZK   1210.00  1210.00 1210.00     0.00     0.00 ano 2000145399/0800 B 15.11.2025
  25200001 EUR    400.00 10000.00    0.00 10000.00 10000.00 ano 2000145399/0800 E 18.11.2025
expect table poh1r nazev dan
  "Prkna smrková" 21
  "Hranoly"       21
  "Fošny"         os
expect table poh1p zaplkcs zaplcastka
  1210.00 1210.00
open Poh1
page "Přehled"
row 2
page "Řádky"
screenshot predecessor-foreign-invoice

# The statements: the domestic entry in crowns, the foreign one beside it without a row of its own.
expect table banka doklad uct mena castka pmena pcastka devizovy
  1 B CZK  500.00 CZK  500.00 ne
  2 E EUR  100.00 EUR  100.00 ano
expect table bankar kcs
  500.00
