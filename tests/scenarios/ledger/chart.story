# A new account goes into the accounts file at once, and leaves it when it is deleted.
given cisstred stred=10 nazev=Dílna censkup=0
given cisstred stred=20 nazev=Prodejna censkup=0
menu "Účetnictví" "Účtová osnova"
press "Nový zápis"
press "Uložení zápisu"
expect message "Číslo účtu musí být vyplněno!"
expect message "Název účtu nemůže být prázdný!"
type ucet 501000
expect message "Tento účet již byl do Účtové osnovy zaveden!"
type ucet 501100
type nazev "Pohonné hmoty"
tick "Nezahrnovat do čistého obratu"
expect message "Toto můžete zaškrtnout jen pro 6. účetní třídu!"
expect "Nezahrnovat do čistého obratu" ne
screenshot ledger-chart-card
press "Uložení zápisu"
answer "Přejete si tento účet založit ihned do souboru účtů?" Ano
press "OK"
expect table uct1 ucet=501100 stred
  10
  20
change uct1 ucet=501100 stred=20 set mdmin=5
press "Vymazání zápisu"
expect message "Minulé období tohoto účtu není nulové. Účet nelze vymazat!"
change uct1 ucet=501100 set mdmin=0
press "Vymazání zápisu"
answer "Tento účet bude vymazán i v souboru účtů." Ano
expect table uct1 ucet=501100 stred
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/osnova"
press "OK"
expect file "$TMP/osnova.pdf" "Účtová osnova" "501000" "602000"
press "Zavření číselníku"

# The public sector has its own rows, its off-balance accounts, and one offer to map the accounts.
setting nVrkTypOrg 2
setting lVrkPovolitPap ano
setting lVrkNavedOsn16a ne
given papucty papuct=902 nazev="Jiný drobný majetek"
given papucty papuct=902010 nazev="Drobný hmotný majetek"
change uctosn ucet=343000 set zaverropo=77
open UctOsn
answer "Chcete provést nové navedení účtů?" Později
press "Zavření číselníku"
open UctOsn
answer "Chcete provést nové navedení účtů?" Ano
answer "Počet nově navedených účtů: 3." Ne
expect table uctosn ucet=343021 zaverropo
  77
expect setting lVrkNavedOsn16a ano
press "Nový zápis"
type ucet 902
type nazev "Drobný majetek"
expect disabled zaverka nem
type "V příloze č.5 A4 započítat do řádku:" 12
pass papuct
expect papuct 902010
screenshot ledger-chart-public
press "Uložení zápisu"
answer "založit ihned do podrozvahových účtů?" Ano
press "OK"
expect table uct6 ucet stred nazev
  902 "" "Drobný majetek"
