# The memory of the take-over of 1 000 000 rows of stock issues, a table of one record a row, in a program of its own:
# the rows are read as they pass. The time of the run is what a run that leaves as many records out is held to.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-stock" invoices 10 partners 1000 stock 1000000
restart
setting cVrkConfigZdroje "$BENCH/predecessor-stock/CONFIG.DBF"
setting nVrkFormatZdroje 9
measure memory_predecessor_stock_before
open prevod
press OK
measure predecessor_stock_ms answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
measure memory_predecessor_stock
