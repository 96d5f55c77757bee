# The partner's name of a cash document says whose it is on either side.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
expect tooltip kdo "Přijato od koho/vyplaceno komu."
