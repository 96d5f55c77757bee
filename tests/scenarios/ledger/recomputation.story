# The recomputation lists everything that is wrong, in its order.
change uctosn ucet=518000 set vzdyzakaz=ano vzdystred=ano
given uct1 ucet=311000
given uct1 ucet=311000
given uct2 zdroj=Převod doklad=9 obdobi=01 datpripad=5.1.2026 schvaleno=ano
given uct2r md=518000 d=321000 kcs=10
given uct2r md=518000 d=321000 kcs=20
given uct2r md=888000 d=999000 stred=10 kcs=1
given uct2r d=321000 kcs=0
given uct2 zdroj=Převod doklad=10 obdobi=01 datpripad=5.1.2025 schvaleno=ano
given uct2r d=888000 kcs=5
given uct2r md=311000 d=518000 stred=10 kcs=7
given uct2 zdroj=Převod doklad=11 obdobi=01 datpripad=5.1.2027
given uct2r md=518000 d=999000 kcs=100

# Not while somebody edits an account.
workstation 2
open Uct1
press "Oprava účtu"
workstation 1
open Uct1
press "Přepočet obratu jednotlivých účtů"
answer "Přejete si přepočítat obrat" Ano
expect message "Operaci nejde provést kvůli síťovému souběhu."
workstation 2
press "Obnovení původního stavu"

workstation 1
press "Přepočet obratu jednotlivých účtů"
answer "Přejete si přepočítat obrat" Ano
expect shown "Počet nalezených chyb: 2" "Duplicitní účet + středisko:     311000 +"
press "OK"
answer "Soubor účtů obsahuje 2 duplicitní záznamy (účet + středisko). Mám je vymazat?" Ano
screenshot ledger-faults
expect shown "Počet nalezených chyb: 9" "Převod - doklad č.11 : je neschválený." "U 2 dokladů rok účetního případu neodpovídá zpracovávanému roku." "č.10: Účet MD je prázdný." "č.10: Účet D 888000 nenalezen." "č.9: Účet MD 888000 na středisku 10 nenalezen." "č.9: Účet D 999000 na středisku 10 nenalezen." "č.10: Účet D 518000 nemá vyplněnu zakázku." "č.9: Účet MD 518000 nemá vyplněnu zakázku." "č.9: Účet MD 518000 nemá vyplněno středisko."
press "OK"
expect table uct1 ucet=311000 md01
  7

# The lines of accounts that the file does not know are taken out, so that no line is left without its turnover.
remove uct2r md=888000
remove uct2r d=888000
