# The recurring receivables and payables have no counterpart in the predecessor's folder: the take-over empties each,
# its payments with it, right after the advance invoices of its side. Their calendars and instalments hang on their
# cards and go with them.
include pelmar-company.steps
given cisico ico=49240901 nazev="Stará firma s.r.o."
given poh4 ico=49240901 variabil=77 zaplkcs=100
given poh4k datum=1.4.2026 splatka=100
given poh4s datum=1.4.2026 splatka=100
given poh4p zapldatum=1.4.2026 zaplkcs=100
given zav4 ico=49240901 variabil=78 zaplkcs=200
given zav4k datum=1.4.2026 splatka=200
given zav4s datum=1.4.2026 splatka=200
given zav4p zapldatum=1.4.2026 zaplkcs=200
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Čistím Evidenci přijatých zálohových faktur..." 100
  "Čistím Evidenci opakujícícíh se plateb..." 0
  "Čistím Evidenci opakujícícíh se plateb..." 100
  "Čistím Evidenci přijatých zahraničních faktur..."
  "Čistím Evidenci vydaných zálohových faktur..." 100
  "Čistím Evidenci opakujícícíh se plateb..." 0
  "Čistím Evidenci opakujícícíh se plateb..." 100
  "Čistím Evidenci vydaných zahraničních faktur..."
expect table poh4 variabil
expect table poh4p zaplkcs
expect table poh4k splatka
expect table poh4s splatka
expect table zav4 variabil
expect table zav4p zaplkcs
expect table zav4k splatka
expect table zav4s splatka
