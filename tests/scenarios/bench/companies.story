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
