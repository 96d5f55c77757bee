# A table of the predecessor that lacks a field which the run takes under another name, or folds into a balance,
# cannot be taken over: the run names the table and the field, and the company stays as it was. A field that the run
# reads only where the table has it is no reason to refuse.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ZDRPOJ.DBF ZdrPoj without zpIban
  Klic Nazev adr1 adr2 zpUstav zpVar zpKon zpBic
  111 "Všeobecná zdravotní pojišťovna" "Orlická 4" Praha 1234567890/0710 25063677 3558 CEKOCZPP

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Tabulce ZdrPoj předchůdce chybí pole zpIban, bez kterého nelze načíst Číselník zdravotních pojišťoven."
expect message "Data nebyla načtena, firma zůstala beze změny."
expect table banucty uct
  1

# An invoice table without the total that the paid state is reckoned from cannot come over either; without it an
# invoice would read as one of nothing, paid.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Kcs
  Doklad Druh Datum Icoodb Nazodb Variabil ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 0 1000 210 1000 210 1
given predecessor-file $TMP/PEL/DATA/ZDRPOJ.DBF ZdrPoj
  Klic Nazev adr1 adr2 zpUstav zpVar zpKon zpIban zpBic
  111 "Všeobecná zdravotní pojišťovna" "Orlická 4" Praha 1234567890/0710 25063677 3558 CZ6507100000001234567890 CEKOCZPP
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Tabulce Poh1 předchůdce chybí pole Kcs, bez kterého nelze načíst Evidenci vydaných faktur."
expect message "Data nebyla načtena, firma zůstala beze změny."
expect table poh1 doklad
expect table banucty uct
  1
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 1

# With the field the insurer comes over under the program's names.
given predecessor-file $TMP/PEL/DATA/ZDRPOJ.DBF ZdrPoj
  Klic Nazev adr1 adr2 zpUstav zpVar zpKon zpIban zpBic Ustav Spec
  111 "Všeobecná zdravotní pojišťovna" "Orlická 4" Praha 1234567890/0710 25063677 3558 CZ6507100000001234567890 CEKOCZPP 0710 99
# A cleaning run folds each bank account's year into its opening balance; the yearly settlement of exchange
# differences and the opening balance in the account's currency count where the table has them.
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2 without RocZuct PocStavZah
  Klic Nazev Ucet PocStav Prijem Vydej Stav PrijemZahr VydejZahr
  B "Běžný účet" 123456789/0800 10000 0 500 9500 0 0
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
tick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table ciszdrpo zdrpoj nazev ulice misto ucet var kon iban bic ustav spec
  111 "Všeobecná zdravotní pojišťovna" "Orlická 4" Praha 1234567890/0710 25063677 3558 CZ6507100000001234567890 CEKOCZPP "" ""
expect table banucty uct pocstav prijem vydej stav
  B 9500.00 0.00 0.00 9500.00

# Without a part of the year's turnover the balance cannot be folded; a run that does not clean does not fold it.
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2 without Vydej
  Klic Nazev Ucet PocStav Prijem Stav
  B "Běžný účet" 123456789/0800 10000 0 9500
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
tick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Tabulce Banka2 předchůdce chybí pole Vydej, bez kterého nelze načíst Bankovní účty."
expect message "Data nebyla načtena, firma zůstala beze změny."
expect table banucty uct pocstav prijem vydej stav
  B 9500.00 0.00 0.00 9500.00
