# In a cash document the partner's name answers to Alt+Á and Alt+A, and the purpose to Alt+Ú and Alt+U.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
key Alt+Á
expect focus kdo
pass kdo
key Alt+A
expect focus kdo
key Alt+Ú
expect focus "Účel platby"
pass "Účel platby"
key Alt+U
expect focus "Účel platby"
