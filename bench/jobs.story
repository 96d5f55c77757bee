# The jobs' benchmark: a company of 20 jobs and one of 2 000 with a hundred times the documents, in one program on two
# workstations, measured in turns; the first pair of rounds only warms up.
bench company small jobs-small.steps
workstation 2
bench company large jobs-large.steps
include jobs-pairs.steps
