# What is wrong with a table and not with one of its records still refuses the whole take-over and leaves the company
# as it was: a table whose header counts other records than it holds, one cut short, one marked with a code page that
# cannot be read, a row table missing beside its header table, and a table there twice in two letter cases.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps

# The header counts one row of the invoice's two.
spoil file $TMP/PEL/DATA/FAKTUR.DBF at 4 01 00 00 00
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "FAKTUR.DBF" "obsahuje více záznamů, než uvádí jeho hlavička"
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps

# Cut short.
include pelmar-company.steps
spoil file $TMP/PEL/DATA/ZAV1.DBF cut 20
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "ZAV1.DBF" "je kratší, než uvádí jeho hlavička"
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps

# A code page that the take-over cannot read.
include pelmar-company.steps
spoil file $TMP/PEL/DATA/ICO.DBF at 29 7F
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "ICO.DBF" "kódovou stránku se značkou 0x7f, kterou nelze přečíst"
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps

# The invoices without their row table.
include pelmar-company.steps
spoil file $TMP/PEL/DATA/FAKTUR.DBF away
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Vedle tabulky Poh1 předchůdce chybí tabulka jejích řádků Faktur"
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps

# Two tables of the invoices, in two letter cases.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/poh1.dbf Poh1
  Doklad Druh Datum Icoodb Nazodb Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22
  25100099 FV1 15.11.2025 "" "Pan Novák" 121 0 100 21 100 21
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "POH1.DBF" "poh1.dbf" "nelze poznat, který z nich je tabulka"
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps
