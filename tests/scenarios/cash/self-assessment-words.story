# The self-assessment tick of an expense cash document says what it stands for.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
expect shown "Samovyměření"
expect enabled "samovyměření DPH (odvod/nárok)"
tick "samovyměření DPH (odvod/nárok)"
expect enabled "DPH"
