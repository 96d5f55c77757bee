# The benchmark's large company: 200 000 invoices of five rows, so 1.4 million journal lines (seven an invoice),
# 100 000 partners, 200 000 received and 200 000 issued advance invoices, and 200 000 other receivables and as many
# other payables.
change cisrady cisrada=FV1 set citac=2610000000 pevna=3
generate partners 100000
generate invoices 1 rows 500 partners 100000
generate invoices 199999 rows 5 partners 100000
generate advances 200000 partners 100000
generate issued-advances 200000 partners 100000
generate other-debts 200000 partners 100000
journal lines
include rounds.steps
