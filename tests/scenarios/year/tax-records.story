# A year in tax records, from the take-over to the summer: the cash journal holds every payment of it under the
# columns of what it paid, and the journal of expected entries what is still to be paid.
company tax-records
include predecessor.steps
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
tick "vyčistit soubory jako při roční závěrce"
screenshot year-take-over-tax-records
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkRok 2026
expect table banucty uct stav
  B 9500.00
expect table pokladny uct stav
  C 2210.00

# The predecessor knew its invoices, cash and bank alone: the take-over brings the program's own kinds beside its
# kinds, and the bookkeeper adds the customs declaration's, with its column of the cash journal.
expect table cisdokl druh=Z01 nazev
  "Přijatá faktura - služby"
given cisdokl druh=JCD skupina=FP cisrada=FPR nazev="Dovoz - celní prohlášení" sloupec=3.02. drzaphot=PFP

include year.steps
# Until the run pairs it, the row has no column of the cash journal to post to.
expect message "V zaúčtování dokladu 001 chybí sloupec příjmů/výdajů."
include summer.steps

menu "Účetnictví" "Peněžní deník"
screenshot year-cash-journal
expect table uct8 druh doklad zdroj kcs
  BZV 1        "Bankovní výpisy"         12100.00
  BZP 001      "Bankovní výpisy"          1210.00
  BOP 001      "Bankovní výpisy"          2000.00
  BOP 001      "Bankovní výpisy"          6050.00
  BOP 001      "Bankovní výpisy"          1210.00
  PFP P2600001 "Pokladní deník"            400.00
  VP  V2600001 "Valutový pokladní deník"  4900.00
  PV  P2600002 "Pokladní deník"            500.00
# The advance is income when it is paid, its tax apart; the payments take the columns of what they pay.
expect table uct8r sloupec kcs
  2.02. 10000.00
  4.01.  2100.00
  3.05.  1210.00
  3.06.  2000.00
  3.06.  6050.00
  3.06.  1210.00
  3.02.   400.00
  2.02.  4900.00
  3.01.   500.00
menu "Účetnictví" "Deník očekávaných zápisů"
screenshot year-expected-journal
# The company did not have the predecessor post its set-offs: the invoice and the payable that they settled wait
# unrealised, while the rest is realised by its payments.
expect table uct9 zdroj doklad kcs real_kcs
  "Vydané zálohové faktury"  26200001  12100.00 12100.00
  "Vydané faktury"           26100001      0.00     0.00
  "Přijaté zálohové faktury" FZ2600001  1210.00  1210.00
  "Ostatní závazky"          OP2600001  2000.00  2000.00
  "Ostatní závazky"          OP2600002  1210.00  1210.00
  "Evidence JSD"             FP2600001   400.00   400.00
  "Vydané faktury"           26100002   1210.00     0.00
  "Ostatní závazky"          OP2600003  1210.00     0.00
