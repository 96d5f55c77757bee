# A predecessor that keeps its invoices and statements without currencies, and those in a foreign currency in tables
# of their own, comes over into the one register of each kind: the domestic documents in crowns at the rate 1, the
# foreign ones beside them in their currency.
include pelmar-company.steps
# An invoice that deducts a paid tax advance keeps in its header what the advance took of its base and its tax, and
# its total after it.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik ZaloKc ZaloZak22 ZaloDan22 DokladDz
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1 0 0 0 ""
  25100002 FV1 30.11.2025 30.11.2025 30.11.2025 45274649 "Beta a.s." 25100002 "Prodej hranolů" Z001 1210 0 "" "" 2000 420 1000 210 0 D1 0 1210 1000 210 DZ1
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc Ex
  DZ1 FV1 01.11.2025 P 45274649 "Beta a.s." 2511 1000 210 1210 01.11.2025 15.11.2025 25100002 1210 DZ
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

# The run's window while it sums the deductions.
screenshot predecessor-old-layout-deductions-run after 58
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
# The foreign entries join the statements in crowns, whose window asks no partner of them.
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh" not "Valutové bankovní výpisy, doklad" "tabulka Banka_z"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
# The statements first, then the deductions of the issued invoices before the invoices themselves, the received
# ones, and the set-offs last.
expect progress
  "Upravuji Bankovní výpisy..." 100
  "Upravuji Daňové zálohy pro Vydané faktury..." 100
  "Upravuji Vydané faktury..." 100
  "Upravuji Přijaté faktury..." 100
  "Upravuji Zápočty..." 100

# The deduction is of the tax advance, in crowns at the rate 1, and the invoice sums it: its base before the advance,
# and its base and tax after it.
expect table poh1dz dokladfa dokladdz id_danzal ex mena kurz castka fcastka zaklad2 zaklad2c dan2 dan2c kc
  25100002 DZ1 1 DZ CZK 1 1210.00 1210.00 1000.00 1000.00 210.00 210.00 1210.00
expect table poh1 doklad=25100002 zalohakcs zalohacast zaloha22 zaloha22c zaldan22 zaldan22c zakladkcs zakladcast zakzal22 zakzal22c dan22 dan22c
  1210.00 1210.00 1000.00 1000.00 210.00 210.00 2420.00 2420.00 1000.00 1000.00 210.00 210.00

# The foreign invoice is exempt as a whole, its rows too. Each invoice takes the customer's account, an own account of
# its currency, and the date of its accounting case from its journal entry, or else from its issue abroad.
expect table poh1 doklad mena castka kcs zaplcastka zakladosv zbyva oldverze ucet uct pripad
  25100001 CZK   1210.00  1210.00 1210.00     0.00     0.00 ano 2000145399/0800 B 15.11.2025
  25100002 CZK   1210.00  1210.00    0.00     0.00  1210.00 ano 2000145399/0800 B 30.11.2025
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
# The invoice that deducted the advance shows it among its advances, and its totals after it.
page "Přehled"
row 3
page "Zálohy"
screenshot predecessor-old-layout-deduction
page "Faktura"
screenshot predecessor-old-layout-deducting-invoice
page "Rozpis"
screenshot predecessor-old-layout-deducting-breakdown

# The statements: the domestic entry in crowns, the foreign one beside it without a row of its own.
expect table banka doklad uct mena castka pmena pcastka devizovy
  1 B CZK  500.00 CZK  500.00 ne
  2 E EUR  100.00 EUR  100.00 ano
expect table bankar kcs
  500.00
