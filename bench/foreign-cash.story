# The foreign-currency cash book's benchmark: a company of 1 000 documents and one of 100 000, in one program on two
# workstations, measured in turns; the first pair of rounds only warms up. The balances are summed over every
# document, and compared per document.
bench company small foreign-cash-small.steps
bench per foreign_cash_balances 1000 documents
workstation 2
bench company large foreign-cash-large.steps
bench per foreign_cash_balances 100000 documents
include foreign-cash-pairs.steps
