# An account that the accounts file lacks gets its record at the posting, so that no turnover is lost; the posting
# page tells of it all the same when a line's centre is typed: the account was found neither on that centre nor on
# its own before the posting made it. An account that the file kept passes without a word.
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=25 vprodej=25
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=10 nazev=Dílna censkup=0
remove uct1 ucet=221000
given uct1 ucet=648000 stred=10
open Banka_z
press "Nový zápis"
choose "Účet" E
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 7
type "IČO" 25063677
type "Zaplaceno" 10.3.2026
choose "Měna" EUR
type "Částka" 100
press "Uložení zápisu"
expect table uct2r md d kcs
  221000 648000 2500.00
expect table uct1 ucet=221000 stred
  ""

press "Oprava zápisu"
page "Zaúčtování"
row 1
type stred 10
expect window "Soubor účtů"
expect message "Účet MD 221000 nebyl nalezen ani na daném středisku ani samostatně."
press "Uložení zápisu"
expect table uct2r md d stred kcs
  221000 648000 10 2500.00
