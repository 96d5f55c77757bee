# Writes the package of 30 000 invoices that transfer-memory.story imports, in a program of its own, so that what made
# it does not count there; the journal lines that the invoices carry with them are counted.
bench company sender transfer-sender.steps
given file $BENCH/transfer-package/obsah.txt
  Faktury
# A package of an earlier run is there, or stands for it.
given file $BENCH/transfer-package/poh1.DBF
  dřívější přenos
open Poh1
press "Uložení do souboru"
file $BENCH/transfer-package
answer "Složka již obsahuje soubory dřívějšího přenosu. Přepsat je?" Ano
expect message "Počet uložených záznamů: 30000"
journal lines
