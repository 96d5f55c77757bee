# The self-assessment tick of an expense cash document and the number of its document say what they stand for.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
expect tooltip dph "samovyměření DPH (odvod/nárok)"
expect tooltip dph_odna "Číslo dokladu odvodu/nároku DPH."
expect shown "Samovyměření" "Č.dokladu"
