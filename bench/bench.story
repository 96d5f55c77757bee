# The benchmark: a small company and a large one, open in one program on two workstations, measured in turns, so
# that the machine's load falls alike on both. Each pair of rounds gives a ratio of each figure; the first pair only
# warms the program and the caches up.
bench company small small.steps
workstation 2
bench company large large.steps
journal lines
include pairs.steps
