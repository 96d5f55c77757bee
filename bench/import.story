# The invoice import's benchmark: 100 ISDOC files into the jobs' small company against 1 000 into their large one, in
# one program on two workstations, measured in turns and compared per file; the first pair of rounds only warms up.
# Each company imports from a watched folder of its own and archives beside it.
bench company small jobs-small.steps
bench per isdoc_import 100 files
setting cVrkPoh1Imp "$TMP/small"
setting cVrkPoh1ImpZ "$TMP/small-archive"
given file "$TMP/small-archive/archiv.txt"
  archiv
workstation 2
bench company large jobs-large.steps
bench per isdoc_import 1000 files
setting cVrkPoh1Imp "$TMP/large"
setting cVrkPoh1ImpZ "$TMP/large-archive"
given file "$TMP/large-archive/archiv.txt"
  archiv
include import-pairs.steps
