# The memory of the import of an electronic statement of 400 000 items, near the largest file that the import takes,
# in a program of its own, over the small company's data: shown before its save and saved.
bench company large small.steps
change banucty uct=1 set ucet=2501129872/2010 mena=CZK
generate statement $TMP/vypis.gpc 400000 account 2501129872/2010
open Banka
measure memory_statement_400k_before
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
measure statement_400k_read_ms press "Další >"
measure memory_statement_400k_shown
measure statement_400k_save_ms press "Uložit"
expect message "Počet uložených položek výpisu: 400000"
measure memory_statement_400k
