# The benchmark's small company: 1 000 invoices of five rows, 1 000 received and 1 000 issued advance invoices,
# 1 000 partners, and 1 000 other receivables and as many other payables.
change cisrady cisrada=FV1 set citac=2610000000 pevna=3
generate partners 1000
generate invoices 1 rows 500 partners 1000
generate invoices 999 rows 5 partners 1000
generate advances 1000 partners 1000
generate issued-advances 1000 partners 1000
generate other-debts 1000 partners 1000
journal lines
include rounds.steps
