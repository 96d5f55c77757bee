# In full books the take-over leaves the predecessor's kinds, and of the program's own only those that its last
# upgrade added, the kinds that pay debts in cash, through the bank and by a set-off; the customer run pairs a receipt
# of the predecessor's bank kind and keeps its kind.
date 15.12.2025
generate predecessor $TMP/PEL invoices 3 rows 2 partners 2 journal 5
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh FV1"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisdokl druh
  FV1
  BP
  PP
  INT
  PFV
  POV
  PZV
  PFP
  POP
  PZP
  BFV
  BOV
  BZV
  BFP
  BOP
  BZP
  ZP
  ZOV
  ZZV
  ZV
  ZOP
  ZZP
include pairing-after-take-over.steps
