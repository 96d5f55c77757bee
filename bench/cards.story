# The card registers' benchmark: a company of 200 cards of each register and one of 20 000, in one program on two
# workstations, measured in turns; the first pair of rounds only warms up.
bench company small cards-small.steps
workstation 2
bench company large cards-large.steps
include card-pairs.steps
