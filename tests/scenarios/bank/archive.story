# In the archive an entry marked not to be posted stays out of the journal, and the next one is posted again.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
menu "Banka" "Archiv" "Bankovní výpisy"
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Druh" BPL
type "Datum" 2.1.2025
type "Č.výpisu" 1
type "Zaplaceno" 2.1.2025
type "Částka" 50
tick "Neúčtovat"
press "Uložení zápisu"
expect message "Rok zaplacení neodpovídá zpracovávanému roku!"
press "Nový zápis"
type "Datum" 3.1.2025
type "Zaplaceno" 3.1.2025
type "Částka" 70
press "Uložení zápisu"
expect message "Rok zaplacení neodpovídá zpracovávanému roku!"
screenshot bank-archive
expect table banka kcs archiv neuctovat
  50.00 ano ano
  70.00 ano ne
expect table banka id_denik=0 kcs
  50.00
expect table uct2rc md d kcs
  568000 221000 70.00
