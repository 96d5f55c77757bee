# In tax records the take-over leaves the predecessor's kinds, and the program's own of the edition only where its last
# upgrade added some, which it did not: the same kinds as in full books. The customer run pairs a receipt of the
# predecessor's bank kind and keeps its kind, as in full books, and posts it again.
company tax-records
date 15.12.2025
generate predecessor $TMP/PEL invoices 3 rows 2 partners 2 journal 5 lantra
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh FV1"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisdokl druh
  FV1
  BP
  PP
include pairing-after-take-over.steps
