# The card registers' benchmark: a company of 200 cards of each register and one of 20 000, in one program on two
# workstations, measured in turns; the first pair of rounds only warms up. The new odometer states are computed for
# every vehicle, and compared per vehicle.
bench company small cards-small.steps
bench per vehicles_odometer 200 vehicles
workstation 2
bench company large cards-large.steps
bench per vehicles_odometer 20000 vehicles
include card-pairs.steps
