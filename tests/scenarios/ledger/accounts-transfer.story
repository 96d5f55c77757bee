# The accounts file moves to the company of the next year: its opening entries arrive as that company's opening
# balances, as sent, while the turnovers there are those of its own journal.
include small-journal.steps
remove uct1
menu "Účetnictví" "Soubor účtů"
answer "Přejete si jej automaticky naplnit" Ano
press "OK"
press "OK"
expect table uct1 ucet=221000 stred mdote dote d03 zustatek
  "" 200000 0 4000 196000
given file $TMP/ucty/obsah.txt
  Soubor účtů
press "Uložení do souboru"
file $TMP/ucty
answer "Budete tento ukládaný soubor používat pro aktualizaci počátečních stavů?" Ano
expect message "Počet uložených záznamů:"

company
setting nVrkZpusobOte 2
setting nVrkPrihrej1 0
given uct2 doklad=F7 obdobi=01 datum=7.1.2026 datpripad=7.1.2026 obsah=Prodej kcs=300 schvaleno=ano
given uct2r md=221000 d=602000 kcs=300
menu "Účetnictví" "Soubor účtů"
press "Přihrání ze souboru"
file $TMP/ucty
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table uct1 ucet=221000 stred mdpoc dpoc mdote md01 d03 zustatek
  "" 200000 0 0 300 0 200300
expect table uct1 ucet=411000 stred mdpoc dpoc zustatek
  "" 0 200000 -200000
