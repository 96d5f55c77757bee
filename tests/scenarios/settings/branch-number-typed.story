# Typing the branch number moves the option between "Centrála" and "Pobočka", but what may be entered changes only
# when the user chooses the option itself.
setting nVrkPobocka 4
open cfg_fir
expect "Pobočka" ano
expect enabled nVrkPobocka
expect disabled "Zpřístupnit data jiných poboček"

type nVrkPobocka 0
expect "Centrála" ano
expect enabled nVrkPobocka
expect disabled "Zpřístupnit data jiných poboček"
screenshot settings-branch-typed-head-office
type nVrkPobocka 7
expect "Pobočka" ano
expect enabled nVrkPobocka
expect disabled "Zpřístupnit data jiných poboček"

# Choosing the head office closes the number and opens the access to the other branches; choosing a branch again
# brings back the company's stored number and takes that access away.
choose "Centrála"
expect nVrkPobocka 00
expect disabled nVrkPobocka
expect enabled "Zpřístupnit data jiných poboček"
tick "Zpřístupnit data jiných poboček"
choose "Pobočka"
expect nVrkPobocka 04
expect enabled nVrkPobocka
expect disabled "Zpřístupnit data jiných poboček"
expect "Zpřístupnit data jiných poboček" ne

# A number of 0 is the head office, whichever option is shown.
type nVrkPobocka 0
press OK
expect setting nVrkPobocka 0
expect setting lVrk_nepobocky ne
expect table cispobo pobocka
  0
