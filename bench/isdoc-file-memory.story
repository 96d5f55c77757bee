# The memory of the ISDOC import of one invoice that lists 240 000 attachments, a file of some 37 MB, in a program of
# its own: what the reader does not read is never built, and the rows are read a row at a time. The company is the
# small one, whose figures are counted as those of the large: it is the file that is large.
bench company large small.steps
generate isdoc "$TMP/files" 1 rows 10 partners 1000 supplements 240000
restart
setting cVrkPoh1Imp "$TMP/files"
setting cVrkPoh1ImpZ "$TMP/archive"
given file "$TMP/archive/archiv.txt"
  archiv
measure memory_isdoc_file_before
include import-run.steps
press "OK"
expect message "Hotovo, import souborů byl dokončen."
measure memory_isdoc_file
