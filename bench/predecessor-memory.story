# The memory of the take-over of the large predecessor's company, in a program of its own: the generated folder is
# written before the company is opened, so that only the run counts.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-large" invoices 200000 rows 5 partners 100000 journal 1000000
restart
setting cVrkConfigZdroje "$BENCH/predecessor-large/CONFIG.DBF"
setting nVrkFormatZdroje 9
measure memory_predecessor_before
include predecessor-run.steps
measure memory_predecessor
