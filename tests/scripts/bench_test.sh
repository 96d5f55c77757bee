#!/usr/bin/env bash
# Judges small fixed sets of figures by scripts/bench with several subjects, in either order: a memory figure past
# its limit fails the run, and one within it is printed as measured. The script runs in a scratch tree where building
# does nothing and the program plays a story by printing it, so each story below is the figures it gives.
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/bench" "$tree/build-release/bin"
cp "$1" "$tree/scripts/bench"
printf '#!/bin/sh\n' >"$tree/scripts/build"
printf '#!/bin/sh\nexec cat "$1"\n' >"$tree/build-release/bin/kolt-scenario"
chmod +x "$tree/scripts/build" "$tree/build-release/bin/kolt-scenario"

# Two rounds of one figure in both companies, the first of which warms up.
rounds() {
    for round in 1 2; do printf 'round\nmeasured %s_small 10\nmeasured %s_large 11\n' "$1" "$1"; done
}
rounds row_edit_ms >"$tree/bench/bench.story"
rounds isdoc_file_ms >"$tree/bench/import.story"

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

# memory GROWTH AFTER-100 AFTER-1000: the memory stories of both subjects.
memory() {
    printf 'measured memory_mb_large %d\nmeasured memory_mb_growth_large %d\n' $(($1 + 40)) "$1" >"$tree/bench/memory.story"
    printf 'measured memory_isdoc_100_large %d\nmeasured memory_isdoc_1000_large %d\n' "$2" "$3" \
        >"$tree/bench/import-memory.story"
}

memory 170 300 305
judge "main import" 1 "memory_mb growth 170  whole 210  limit 150 PASSED"
judge "import main" 1 "memory_mb growth 170  whole 210  limit 150 PASSED"
memory 90 300 330
judge "main import" 1 "isdoc_import_memory_growth 30  after 100 files 300, after 1000 330  limit 10 PASSED"
judge "import main" 1 "isdoc_import_memory_growth 30  after 100 files 300, after 1000 330  limit 10 PASSED"
memory 90 300 305
judge "main import" 0 "memory_mb growth 90  whole 130  limit 150 ok"
judge "import main" 0 "isdoc_import_memory_growth 5  after 100 files 300, after 1000 305  limit 10 ok"
exit $((failures > 0))
