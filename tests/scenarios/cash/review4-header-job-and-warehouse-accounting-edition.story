# The accounting edition keeps neither jobs nor stock: a cash document's job and warehouse are closed, their buttons
# too.
setting llParKoltUcto ano
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
expect disabled "Zakázka" "Sklad"
