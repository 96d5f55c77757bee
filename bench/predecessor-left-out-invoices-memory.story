# The memory of the take-over of 1 000 000 issued invoices of one row each, every one of which is left out since its
# date is no date, in a program of its own: what paid them is looked for a page of paired records at a time, and the
# numbers left out are never written into one statement.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-left-out-invoices" left-out-invoices 1000000 partners 1000
restart
setting cVrkConfigZdroje "$BENCH/predecessor-left-out-invoices/CONFIG.DBF"
setting nVrkFormatZdroje 9
measure memory_predecessor_left_out_invoices_before
open prevod
press OK
measure predecessor_left_out_invoices_ms answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence vydaných faktur, doklad 2500000001"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
measure memory_predecessor_left_out_invoices
