# The settings of foreign invoices come from the first record of the second configuration that is not marked as
# deleted, as the table opens on it: a record deleted before it does not leave the company with its own settings.
setting cVrkZahBankUct A
setting nVrkTypTextZah 1
include pelmar-company.steps
given predecessor-file $TMP/PEL/B_CONFIG.DBF B_CONFIG
  BankUct TypTextFak FakSpo1
  * B 4 "Old thanks."
  E 2 "Thank you."

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkZahBankUct E
expect setting nVrkTypTextZah 2
expect table cistexty kod=ZAHSPO typ=1 text
  "Thank you."
