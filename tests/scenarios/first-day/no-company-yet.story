# On a new installation, Enter in the empty list of companies offers to make one.
start
expect shown "Zatím tu není žádná firma."
key Return
expect window "Nová firma"
press "Storno"
press "Konec"
