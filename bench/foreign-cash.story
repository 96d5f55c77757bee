# The foreign-currency cash book's benchmark: a company of 1 000 documents and one of 100 000, in one program on two
# workstations, measured in turns; the first pair of rounds only warms up.
bench company small foreign-cash-small.steps
workstation 2
bench company large foreign-cash-large.steps
include foreign-cash-pairs.steps
