# The memory of the import of a package of 30 000 invoices, in a program of its own. It is read a part at a time
# beside its outline; the database's page cache, one part and the outline are what the import holds.
bench company large transfer-receiver.steps
open Poh1
measure memory_transfer_before
press "Přihrání ze souboru"
file $BENCH/transfer-package
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
measure memory_transfer
