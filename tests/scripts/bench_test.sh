#!/usr/bin/env bash
# Judges small fixed sets of figures by scripts/bench: each limit fails the run just past it and prints its figure as
# measured within it, and the memory figures hold with several subjects in either order. The script runs in a scratch
# tree where building does nothing and the program plays a story by printing it, so each story below is the figures
# it gives.
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/bench" "$tree/build-release/bin"
cp "$1" "$tree/scripts/bench"
printf '#!/bin/sh\n' >"$tree/scripts/build"
printf '#!/bin/sh\nexec cat "$1"\n' >"$tree/build-release/bin/kolt-scenario"
chmod +x "$tree/scripts/build" "$tree/build-release/bin/kolt-scenario"

# rounds NAME SMALL LARGE...: two rounds of each figure in both companies, the first of which warms up.
rounds() {
    local figures=("$@") round i
    for round in 1 2; do
        echo round
        for ((i = 0; i < ${#figures[@]}; i += 3)); do
            printf 'measured %s_small %s\nmeasured %s_large %s\n' \
                "${figures[i]}" "${figures[i + 1]}" "${figures[i]}" "${figures[i + 2]}"
        done
    done
}

failures=0
# judge SUBJECTS STATUS LINE: the run of the subjects ends with the status and prints the line.
judge() {
    local status=0 output
    output=$("$tree/scripts/bench" $1 2>&1) || status=$?
    if [ "$status" != "$2" ] || ! grep -qxF "$3" <<<"$output"; then
        printf 'scripts/bench %s: expected status %s and the line\n  %s\nbut got status %s and\n%s\n' \
            "$1" "$2" "$3" "$status" "$output" >&2
        failures=$((failures + 1))
    fi
}

# memory WHOLE AFTER-100 AFTER-1000: the memory stories of the main subject and of the import.
memory() {
    printf 'measured memory_mb_large %d\nmeasured memory_mb_growth_large %d\n' "$1" $(($1 - 40)) >"$tree/bench/memory.story"
    printf 'measured memory_isdoc_100_large %d\nmeasured memory_isdoc_1000_large %d\n' "$2" "$3" \
        >"$tree/bench/import-memory.story"
    # The import of one large ISDOC file, well within its limit.
    printf 'measured memory_isdoc_file_before_large 40\nmeasured memory_isdoc_file_large 100\n' \
        >"$tree/bench/isdoc-file-memory.story"
}

rounds row_edit_ms 10 11 turnover_ms 10 125 scan_ms 10 100 >"$tree/bench/bench.story"
rounds isdoc_file_ms 10 11 >"$tree/bench/import.story"
memory 130 300 305
judge "main import" 1 "memory_mb growth 90  whole 130  whole limit 120 PASSED"
judge "import main" 1 "memory_mb growth 90  whole 130  whole limit 120 PASSED"
memory 100 300 330
judge "main import" 1 "isdoc_import_memory_growth 30  after 100 files 300, after 1000 330  limit 10 PASSED"
judge "import main" 1 "isdoc_import_memory_growth 30  after 100 files 300, after 1000 330  limit 10 PASSED"
memory 100 300 305
judge "main import" 0 "memory_mb growth 60  whole 100  whole limit 120 ok"
judge "import main" 0 "isdoc_import_memory_growth 5  after 100 files 300, after 1000 305  limit 10 ok"

# The main subject's limits: a row edit in the large company, a ratio of the companies, the turnovers against a scan.
judge main 0 "row_edit_ms  small 10.0 (10.0-10.0)  large 11.0 (11.0-11.0) limit 12 ok"
judge main 0 "row_edit_ratio 1.10  pairs 1.10-1.10 of 1  limit 1.2 ok"
judge main 0 "turnover_vs_scan 1.25  rounds 1.25-1.25 of 1  limit 1-1.25 ok"
rounds row_edit_ms 11 13 list_open_ms 10 12.5 turnover_ms 10 130 scan_ms 10 100 >"$tree/bench/bench.story"
judge main 1 "row_edit_ms  small 11.0 (11.0-11.0)  large 13.0 (13.0-13.0) limit 12 PASSED"
judge main 1 "list_open_ratio 1.25  pairs 1.25-1.25 of 1  limit 1.2 PASSED"
judge main 1 "turnover_vs_scan 1.30  rounds 1.30-1.30 of 1  limit 1-1.25 PASSED"
rounds turnover_ms 10 95 scan_ms 10 100 >"$tree/bench/bench.story"
judge main 1 "turnover_vs_scan 0.95  rounds 0.95-0.95 of 1  limit 1-1.25 PASSED"

# A figure compared per order, with ten times the orders in the large company, and the foreign-currency cash book
# with a hundred times the documents.
{
    printf 'per prepare_small 1000 orders\nper prepare_large 10000 orders\n'
    rounds prepare_ok_ms 10 125 prepare_open_ms 10 140
} >"$tree/bench/orders.story"
judge orders 1 "prepare_ok_per_order_ratio 1.25  pairs 1.25-1.25 of 1  limit 1.3 ok"
judge orders 1 "prepare_open_per_order_ratio 1.40  pairs 1.40-1.40 of 1  limit 1.3 PASSED"
rounds foreign_cash_open_ms 10 14 foreign_cash_sort_ms 10 16 >"$tree/bench/foreign-cash.story"
judge foreign-cash 1 "foreign_cash_open_ratio 1.40  pairs 1.40-1.40 of 1  limit 1.5 ok"
judge foreign-cash 1 "foreign_cash_sort_ratio 1.60  pairs 1.60-1.60 of 1  limit 1.5 PASSED"

# The data pack's import in the large company is held to 2 ms an invoice, whatever its ratio to the small one's.
datapack() {
    printf 'per datapack_import_small 1000 invoices\nper datapack_import_large 10000 invoices\n'
    rounds datapack_import_ms "$1" "$2"
}
datapack 1500 19000 >"$tree/bench/datapack.story"
judge datapack 0 "datapack_import_ms  small 1500.0 (1500.0-1500.0) = 1.5000 per invoice  large 19000.0 (19000.0-19000.0) = 1.9000 per invoice limit 2 ok"
judge datapack 0 "datapack_import_per_invoice_ratio 1.27  pairs 1.27-1.27 of 1  limit 1.3 ok"
datapack 7000 72000 >"$tree/bench/datapack.story"
judge datapack 1 "datapack_import_ms  small 7000.0 (7000.0-7000.0) = 7.0000 per invoice  large 72000.0 (72000.0-72000.0) = 7.2000 per invoice limit 2 PASSED"
judge datapack 1 "datapack_import_per_invoice_ratio 1.03  pairs 1.03-1.03 of 1  limit 1.3 ok"

# The whole memory after the matching runs is held to its own limit.
printf 'measured memory_matching_mb_large 210\nmeasured memory_matching_mb_growth_large 120\n' \
    >"$tree/bench/matching-memory.story"
rounds matching_customer_ms 10 1000 >"$tree/bench/matching.story"
judge matching 1 "memory_matching_mb growth 120  whole 210  whole limit 200 PASSED"
exit $((failures > 0))
