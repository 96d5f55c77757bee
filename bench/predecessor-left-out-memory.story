# The memory and the time of the take-over of 1 000 000 stock issues of one row each, every one of which is left out
# since its date is no date, in a program of its own: the closing list is held in memory by its first lines alone,
# and leaving a record out costs no more than taking it.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-left-out" invoices 10 partners 1000 left-out-stock 1000000
restart
setting cVrkConfigZdroje "$BENCH/predecessor-left-out/CONFIG.DBF"
setting nVrkFormatZdroje 9
measure memory_predecessor_left_out_before
open prevod
press OK
measure predecessor_left_out_ms answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Skladové doklady, doklad X00000001"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
measure memory_predecessor_left_out
