# The memory of the take-over's chooser over a predecessor's configuration of 100 000 companies, in a program of its
# own: the chooser reads only the companies' numbers and names.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-chooser" invoices 10 partners 10 companies 100000
restart
setting cVrkConfigZdroje "$BENCH/predecessor-chooser/CONFIG.DBF"
setting nVrkFormatZdroje 9
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
expect shown "Vyberte firmu:"
measure memory_predecessor_chooser
key Escape
expect windows
