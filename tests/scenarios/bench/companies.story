# The benchmark makes its company once and keeps it; a second workstation takes a copy of it with the same records,
# and the figures of each workstation are named after its company.
bench company tiny tiny.steps $TMP/kept
expect table uct2r md d
  311000 602000
  311000 602000
  311000 343021
  311000 602000
  311000 602000
  311000 343021
# Issued advance invoices are saved as their window saves them: numbered by their series, the third one paid.
expect table poh3 doklad variabil zaplaceno
  4000001 4000001 ne
  4000002 4000002 ne
  4000003 4000003 ano
workstation 2
bench company tiny tiny.steps $TMP/kept
expect table uct2r md d
  311000 602000
  311000 602000
  311000 343021
  311000 602000
  311000 602000
  311000 343021
bench round
measure list_open_ms open Poh1
measure turnover_ms journal recompute
measure scan_ms journal scan
measure memory_mb
