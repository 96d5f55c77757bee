# The benchmark's large company: 200 000 invoices of five rows, so a million journal lines, and 100 000 partners.
change cisrady cisrada=FV1 set citac=2610000000 pevna=3
generate partners 100000
generate invoices 1 rows 500 partners 100000
generate invoices 199999 rows 5 partners 100000
# Measured as the company's user finds it, opened afresh rather than straight after its generation.
restart
include measures.steps
