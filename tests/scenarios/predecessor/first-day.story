# A company taken over from Pelmar, from a folder of many documents, does its first day's work at once: the kinds and
# accounts that the predecessor kept are those that its statements, cash documents and invoices post by, and the
# accounts file follows the bank.
date 15.12.2025
generate predecessor $TMP/PEL invoices 3 rows 2 partners 2 journal 5
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
# The invoices' kind has no kinds of its payments, which a payment then does without.
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh FV1"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
# The counters of the series are set, as the closing words remind.
change cisrady cisrada=FV1 set citac=25100000
change cisrady cisrada=POK set citac=P2500000
include first-day.steps
expect table uct2r id_hlava!=0 md d kcs
  311000 604000  242.00
  311000 604000  242.00
  311000 604000  242.00
  518000 321000   10.00
  518000 321000   10.00
  221000 311000  121.00
  211000 311000  121.00
  311000 604000 1000.00
  311000 343000  210.00
