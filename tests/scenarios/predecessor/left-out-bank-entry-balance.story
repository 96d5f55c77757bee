# A bank entry whose date is no date is left out. The bank account's balance is recounted from the entries taken, as a
# cash desk's is, and the list gives both amounts.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 605 500 10105
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Kcs Mena Kurz Castka Pcastka Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 500 CZK 1 500 500 1 2510001 "Platba dodavateli" 5
  2 BP 20251145 P "" 605 CZK 1 605 605 2 "" "Vklad" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review2-left-out-bank-entry
expect message "Bankovní výpisy, doklad 2: Datum 20251145 není datum." "B: zůstatek byl přepočten z převzatých dokladů, bez těch, které nebyly převzaty: 9 500,00 místo 10 105,00"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table banucty uct pocstav prijem vydej stav
  B 10000.00 0.00 500.00 9500.00
