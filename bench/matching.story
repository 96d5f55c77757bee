# The matching runs' benchmark: the customer and the supplier run over a company of 1 000 invoices with 100 movements
# of money that pay nothing yet and over one of 200 000 invoices with 20 000, in one program on two workstations,
# measured in turns, each round over a fresh copy of both companies; the first pair of rounds only warms up. Each run
# pairs half of its movements and is compared per movement of its direction.
bench company small matching-small.steps
bench per matching 50 rows
workstation 2
bench company large matching-large.steps
bench per matching 10000 rows
include matching-pair.steps
include matching-pair.steps
include matching-pair.steps
include matching-pair.steps
include matching-pair.steps
include matching-pair.steps
