# The jobs' benchmark: a company of 20 jobs and one of 2 000 with a hundred times the documents, in one program on two
# workstations, measured in turns; the first pair of rounds only warms up. The recalculation of every job is compared
# per job.
bench company small jobs-small.steps
bench per job_recalc 20 jobs
workstation 2
bench company large jobs-large.steps
bench per job_recalc 2000 jobs
include jobs-pairs.steps
