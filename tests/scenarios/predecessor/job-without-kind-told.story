# The predecessor's jobs keep no kind, which the register of jobs asks of every job that it saves where the company
# gives its jobs kinds. They come as they were, and the closing list names each, so that its kind is given before it
# is saved again.
include pelmar-company.steps

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence zakázek, zakázka Z001: Druh musí být vyplněn!" "Evidence zakázek, zakázka Z002: Druh musí být vyplněn!"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zak1 zakazka druh
  Z001 ""
  Z002 ""

# Opened and saved as it came, the job is refused by the words that the list gave.
open Zak1
row 1
press "Oprava zakázky"
press "Uložení zápisu"
expect message "Druh musí být vyplněn!"
