# The memory of the import of an electronic statement of 100 000 items, in a program of its own: the file is read a
# line at a time and kept as its bytes, its items are read again from them as they are asked for, and the entries
# keep only what the pairing or the user changed. The company is the small one, whose figures are counted as those of
# the large: it is the statement that is large. The time of reading and of saving is compared per item with that of
# a statement of 400 000 items.
bench company large small.steps
change banucty uct=1 set ucet=2501129872/2010 mena=CZK
generate statement $TMP/vypis.gpc 100000 account 2501129872/2010
open Banka
measure memory_statement_before
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
measure statement_100k_read_ms press "Další >"
measure memory_statement_shown
measure statement_100k_save_ms press "Uložit"
expect message "Počet uložených položek výpisu: 100000"
measure memory_statement
