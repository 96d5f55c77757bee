# The memory of the take-over of 1 000 000 rows of stock issues, a table of one record a row, in a program of its own:
# the rows are read as they pass.
bench company large predecessor-company.steps
generate predecessor "$BENCH/predecessor-stock" invoices 10 partners 1000 stock 1000000
restart
setting cVrkConfigZdroje "$BENCH/predecessor-stock/CONFIG.DBF"
setting nVrkFormatZdroje 9
measure memory_predecessor_stock_before
include predecessor-run.steps
measure memory_predecessor_stock
