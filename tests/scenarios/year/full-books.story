# A year in full books, from the take-over to the summer: the journal holds every document of it, and the accounts
# file the turnovers that the journal gives.
include predecessor.steps
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
expect "vyčistit soubory jako při roční závěrce" ano
screenshot year-take-over
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkRok 2026
expect table banucty uct stav
  B 9500.00
expect table pokladny uct stav
  C 2210.00

# The predecessor knew its invoices, cash and bank alone, and its chart had only the accounts it used: the bookkeeper
# adds the accounts and the kinds of the registers that the company begins to use.
given uctosn ucet=022000 nazev="Samostatné movité věci"
given uctosn ucet=211100 nazev="Valutová pokladna"
given uctosn ucet=314000 nazev="Poskytnuté zálohy"
given uctosn ucet=324000 nazev="Přijaté zálohy"
given uctosn ucet=325000 nazev="Ostatní závazky"
given uctosn ucet=343021 nazev="DPH základní sazba"
given uctosn ucet=395000 nazev="Vnitřní zúčtování"
given uctosn ucet=501000 nazev="Spotřeba materiálu"
given uctosn ucet=548000 nazev="Ostatní provozní náklady"
given uctosn ucet=551000 nazev="Odpisy"
given uctosn ucet=602000 nazev="Tržby z prodeje služeb"
# The accounts file takes the new accounts of the chart.
menu "Účetnictví" "Soubor účtů"
press "Synchronizace účtů a středisek"
choose "chybějící účty z osnovy, bez středisek"
press "OK"
expect table uct1 ucet=602000 ucet
  602000
given cisdokl druh=FV skupina=FV cisrada=FV1 nazev="Vydaná faktura - služby" md=311000 d=602000 dan22md=311000 dan22d=343021 zalohamd=311000 zalohad=324000 drzapban=BFV drzapzap=ZP
given cisdokl druh=FZV skupina=FV cisrada=FZV nazev="Vydaná zálohová faktura" md=311000 d=324000 dan22md=311000 dan22d=343021 zalohamd=311000 zalohad=324000 drzalban=BZV drkonfak=FV
given cisdokl druh=FZP skupina=FP cisrada=FZP nazev="Přijatá zálohová faktura" md=314000 d=321000 dan22md=343021 dan22d=321000 zalohamd=314000 zalohad=321000 drzalban=BZP drzaphot=PFP
given cisdokl druh=OP skupina=OP cisrada=OPR nazev="Ostatní závazek" md=548000 d=325000 dan22md=343021 dan22d=325000 drzapban=BOP drzapzap=ZOP
given cisdokl druh=PFP skupina=PV cisrada=POK nazev="Úhrada přijaté faktury hotově" md=321000 d=211000 pohlzav=ano
given cisdokl druh=BFV skupina=BP nazev="Úhrada vydané faktury na účet" md=221000 d=311000 pohlzav=ano
given cisdokl druh=BZV skupina=BP nazev="Záloha přijatá na účet" md=221000 d=324000 pohlzav=ano
given cisdokl druh=BZP skupina=BV nazev="Záloha poskytnutá z účtu" md=314000 d=221000 pohlzav=ano
given cisdokl druh=BOP skupina=BV nazev="Úhrada ostatního závazku z účtu" md=325000 d=221000 pohlzav=ano
given cisdokl druh=ZP skupina=ZP cisrada=ZAP nazev="Zápočet vydané faktury" md=395000 d=311000 pohlzav=ano
given cisdokl druh=ZOP skupina=ZV cisrada=ZAP nazev="Zápočet ostatního závazku" md=325000 d=395000 pohlzav=ano
given cisdokl druh=JCD skupina=FP cisrada=FPR nazev="Dovoz - celní prohlášení" md=518000 d=321000 dan22md=343021 dan22d=343021 drzaphot=PFP
given cisdokl druh=PV skupina=PV cisrada=POK nazev="Nákup za hotové" md=501000 d=211000 dan22md=343021 dan22d=211000
given cisdokl druh=VP skupina=PP cisrada=VAL nazev="Příjem do valutové pokladny" md=211100 d=602000
given cisdokl druh=VV skupina=PV cisrada=VAL nazev="Výdej z valutové pokladny" md=501000 d=211100
given cisdokl druh=ODP skupina=X cisrada=XXX nazev="Odpisy majetku" md=551000 d=082000


include year.steps
include summer.steps

# The advance invoices post nothing; their payments, and the final invoice that deducts the advance, do. A recurring
# payment posts only its payment.
menu "Účetnictví" "Účetní deník"
screenshot year-journal
expect table uct2r md d kcs
  221000 324000  12100.00
  311000 602000  10000.00
  311000 343021   2100.00
  311000 324000 -12100.00
  548000 325000   2000.00
  314000 221000   1210.00
  325000 221000   2000.00
  325000 221000   6050.00
  548000 325000   1210.00
  325000 221000   1210.00
  518000 321000    400.00
  343021 343021   1680.00
  321000 211000    400.00
  311000 602000   1000.00
  311000 343021    210.00
  548000 325000   1210.00
  395000 311000   1210.00
  325000 395000   1210.00
  211100 602000   4900.00
  501000 211000    500.00

# The accounts file: the balances brought from the predecessor, the months' turnovers, and what remains. The bank
# and the cash desk agree with their books.
menu "Účetnictví" "Soubor účtů"


find 221000
expect current "Zůstatek" "11 130,00"
screenshot year-accounts
expect table uct1 ucet=211000 mdpoc d05 d06 zustatek
  2210.00 400.00 500.00 1310.00
expect table uct1 ucet=221000 mdpoc dpoc md03 d04 zustatek
  10000.00 500.00 12100.00 10470.00 11130.00
expect table uct1 ucet=311000 mdpoc dpoc md03 md05 d05 zustatek
  1210.00 1210.00 0.00 1210.00 1210.00 0.00
expect table uct1 ucet=324000 d03 zustatek
  0.00 0.00
expect table uct1 ucet=325000 md04 d04 md05 d05 zustatek
  9260.00 3210.00 1210.00 1210.00 6050.00
expect table uct1 ucet=343021 d03 md05 d05 zustatek
  2100.00 1680.00 1890.00 -2310.00
expect table uct1 ucet=395000 md05 d05 zustatek
  1210.00 1210.00 0.00
expect table uct1 ucet=602000 d03 d05 d06 zustatek
  10000.00 1000.00 4900.00 -15900.00
# The customs duties are on an account that the accounts file did not have: their posting made its record.
expect table uct1 ucet=518000 md05 zustatek
  400.00 400.00
expect table banucty uct mena stav
  B CZK 11130.00
expect table pokladny uct stav
  C 1310.00
