# The benchmark of the invoices made from delivery notes and from advance invoices: a company of 1 000 notes and one of
# 200 000, in one program on two workstations, measured in turns; the first pair of rounds only warms up. The builds
# and saves are compared per row of what they take: the rows of 5 advance invoices and of 50 notes against those of
# 50 and of 500.
bench company small notes-small.steps
bench per final 10 rows
bench per collective 500 rows
workstation 2
bench company large notes-large.steps
bench per final 100 rows
bench per collective 5000 rows
include notes-pairs.steps
