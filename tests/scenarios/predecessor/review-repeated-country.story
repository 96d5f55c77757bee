# A country that comes twice in the predecessor's list of countries is stored once, as any other code that comes
# twice: the first record is taken, the later one left out and named by its place, so that a partner's country means one record.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/CISZEMI.DBF ciszemi
  Stat Kod2 Eu Telefon
  Slovensko SK ano +421
  Norsko NO ne +47
  Slovensko SK ano +420

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Tyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nČíselník zemí, stát Slovensko (záznam 3): Tento kód je v souboru vícekrát!"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table ciszemi kod2 stat telefon
  SK Slovensko +421
  NO Norsko +47
