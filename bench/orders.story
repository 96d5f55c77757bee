# The payment orders' benchmark: a company of 20 000 received invoices and one of 200 000, in one program on two
# workstations, measured in turns; the first pair of rounds only warms up. Preparing is compared per unpaid invoice,
# handing to the bank per order of the file.
bench company small orders-small.steps
setting cVrkPrikazAdr $TMP
bench per prepare 1000 orders
bench per handoff 500 orders
workstation 2
bench company large orders-large.steps
setting cVrkPrikazAdr $TMP
bench per prepare 10000 orders
bench per handoff 5000 orders
include orders-pairs.steps
