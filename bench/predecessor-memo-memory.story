# The memory of the take-over of a task whose short note lies in a memo file of 300 MB, in a program of its own: a
# memo is read where a record names it.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-memo" invoices 10 partners 10 memo 300
restart
setting cVrkConfigZdroje "$BENCH/predecessor-memo/CONFIG.DBF"
setting nVrkFormatZdroje 9
measure memory_predecessor_memo_before
include predecessor-run.steps
expect table ukoly poznamka
  "Zavolat před polednem"
measure memory_predecessor_memo
