# The take-over's benchmark: a generated predecessor company of 2 000 invoices of five rows, 1 000 partners and 10 000
# journal lines into one company, against one of 200 000 invoices, 1 000 000 rows, 100 000 partners and 1 000 000
# journal lines into another, in one program on two workstations, compared per invoice. A round takes the large one
# some minutes, so there are two: the first warms up.
bench company small predecessor-company.steps
bench per predecessor 2000 invoices
generate predecessor "$BENCH/predecessor-small" invoices 2000 rows 5 partners 1000 journal 10000
setting cVrkConfigZdroje "$BENCH/predecessor-small/CONFIG.DBF"
setting nVrkFormatZdroje 9
workstation 2
bench company large predecessor-company.steps
bench per predecessor 200000 invoices
generate predecessor "$BENCH/predecessor-large" invoices 200000 rows 5 partners 100000 journal 1000000
setting cVrkConfigZdroje "$BENCH/predecessor-large/CONFIG.DBF"
setting nVrkFormatZdroje 9
include predecessor-round.steps
include predecessor-round.steps
