# The branch number always shows its two digits, with a leading zero.
open cfg_fir
expect "Centrála" ano
expect nVrkPobocka 00
choose "Pobočka"
expect nVrkPobocka 00
type nVrkPobocka 5
expect nVrkPobocka 05
screenshot settings-branch-leading-zero
press OK
expect setting nVrkPobocka 5

open cfg_fir
expect "Pobočka" ano
expect nVrkPobocka 05
type nVrkPobocka 12
expect nVrkPobocka 12
press Storno
