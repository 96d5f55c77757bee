# The memory of both matching runs over the large company. It is a program of its own, so that what made the
# companies does not count.
bench company large matching-large.steps
open Sal_odb
open Sal_dod
measure memory_matching_mb
