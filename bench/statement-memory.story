# The memory of the import of an electronic statement of 100 000 items, in a program of its own: the file is read a
# line at a time, and the entries are kept as small as what the pairing step shows of them. The company is the small
# one, whose figures are counted as those of the large: it is the statement that is large.
bench company large small.steps
change banucty uct=1 set ucet=2501129872/2010 mena=CZK
generate statement $TMP/vypis.gpc 100000 account 2501129872/2010
open Banka
measure memory_statement_before
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
press "Uložit"
expect message "Počet uložených položek výpisu: 100000"
measure memory_statement
