# The memory of the import of an outside system's table of 600 000 rows, in a program of its own: 100 000 documents
# of six rows, one in a hundred of which is of issued invoices and becomes one. The table is read a record at a time,
# and only the numbers of each document's records are kept. The company is the small one, whose figures are counted
# as those of the large: it is the table that is large.
bench company large small.steps
generate outside-table $TMP/ULBRA.DBF 600000 rows 6 taken 100
open Poh1
measure memory_outside_table_before
right-click "Přihrání ze souboru"
choose "Tabulka řádků dokladů (DBF)"
type "Druh dokladu" FV
press "OK"
file "$TMP/ULBRA.DBF"
expect message "Bylo přihráno 1000 faktur z celkových 100000."
measure memory_outside_table
