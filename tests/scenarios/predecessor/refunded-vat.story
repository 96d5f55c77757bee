# The register of refunded VAT comes over from the predecessor: every item is of a closed period and says whether it
# has been refunded in full; taken over as after a year-end closing, only what is still to be refunded comes.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/VRATKY.DBF Vratky
  Doklad Datum VracDph SkuVraDph
  V1 10.10.2025 1000 1000
  V2 12.11.2025 500 200
  V3 13.11.2025 -300 -300

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table vratky doklad datum vracdph skuvradph vraceno stara
  V1 10.10.2025 1000.00 1000.00 ano ano
  V2 12.11.2025  500.00  200.00 ne  ano
  V3 13.11.2025 -300.00 -300.00 ano ano

open prevod
tick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table vratky doklad vraceno stara
  V2 ne ano
