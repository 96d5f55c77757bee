# The memory of the invoice import does not grow with the files: the large company imports 100 ISDOC files and then
# 900 more, and the most memory held after the 1 000th file is compared with that after the 100th. It is a program
# of its own, so that the benchmark's other rounds do not count.
bench company large jobs-large.steps
setting cVrkPoh1Imp "$TMP/files"
setting cVrkPoh1ImpZ "$TMP/archive"
given file "$TMP/archive/archiv.txt"
  archiv
generate isdoc "$TMP/files" 100 rows 10 partners 10000
include import-run.steps
press "OK"
expect message "Hotovo, import souborů byl dokončen."
measure memory_isdoc_100
generate isdoc "$TMP/files" 900 rows 10 partners 10000
include import-run.steps
press "OK"
expect message "Hotovo, import souborů byl dokončen."
measure memory_isdoc_1000
