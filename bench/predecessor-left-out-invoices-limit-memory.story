# The memory of the take-over of as many issued invoices left out as the table file of the predecessor's invoices
# holds within the 2 GB that its format allows: 2 929 000 records of 733 bytes, each left out since its date is no
# date, in a program of its own. Its time is compared per invoice with that of a million.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-left-out-invoices-limit" left-out-invoices 2929000 partners 1000
restart
setting cVrkConfigZdroje "$BENCH/predecessor-left-out-invoices-limit/CONFIG.DBF"
setting nVrkFormatZdroje 9
measure memory_predecessor_left_out_invoices_limit_before
open prevod
press OK
measure predecessor_left_out_invoices_limit_ms answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence vydaných faktur, doklad 2500000001"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
measure memory_predecessor_left_out_invoices_limit
