# The purpose of a foreign-currency cash document answers to its access key, with and without the accent.
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
key Alt+Ú
expect focus "Účel platby"
pass "Účel platby"
key Alt+U
expect focus "Účel platby"
