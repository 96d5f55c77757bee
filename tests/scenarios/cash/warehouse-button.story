# The "..." beside "Sklad" of a cash document, in crowns and in a foreign currency, says which register it searches.
# Its tooltip ends with the key that does the same in the field.
given cisskl sklad=S1 nazev="Hlavní sklad"
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
expect enabled "Sklad" "Vyhledání skladu v Číselníku skladů. (F4)"
key Escape

change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
expect enabled "Sklad" "Vyhledání skladu v Číselníku skladů. (F4)"
