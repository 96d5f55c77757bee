# A predecessor that keeps its foreign statements in a table of their own, whose one entry on the account in euros
# has a date that is no date. The entry is left out, and the account in euros is recounted from the entries taken, in
# euros and in crowns, as an account in crowns is, and the list gives both amounts.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet Mena PocStav Prijem Vydej Stav PocStavZah PrijemZahr VydejZahr StavZahr
  B "Běžný účet" 123456789/0800 "" 10000 0 500 9500 0 0 0 0
  E "Devizový účet" 223456789/0800 EUR 0 2500 0 2500 0 100 0 100
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka without Pcastka
  Doklad Druh Datum Pv Uct Kcs Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 500 1 2510001 "Platba dodavateli" 5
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
  2 BP 20251145 P E EUR 25 100 2500 0 "" "Záloha od odběratele" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review2-left-out-foreign-bank-entry
expect message "Valutové bankovní výpisy, doklad 2: Datum 20251145 není datum." "Bankovní účty E: zůstatek byl přepočten z převzatých dokladů, bez těch, které nebyly převzaty: 0,00 místo 2 500,00"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table banucty uct=E stav stavzahr
  0.00 0.00
