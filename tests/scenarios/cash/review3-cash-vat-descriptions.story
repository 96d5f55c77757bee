# The reviewed flag, the supply code and the EU country of a cash document say what they hold; the country's label
# is "Země".
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
expect tooltip "Kontrola" "zkontrolováno"
choose "Typ" U1
expect tooltip "Kód plnění" "Kód plnění"
press "Obnovení původního stavu"
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
choose "Typ" EU
expect tooltip "Země" "Země registrace."
