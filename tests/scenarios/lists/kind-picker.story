# The picker of kinds over an empty list answers nothing and can be left, whether a code was typed or not.
remove cisdokl skupina=PP
open CisDokl
find FV
key F2
page "Související DD"
type "DD při platbě v hotovosti" NIC
expect window "Vyhledejte druh dokladu:"
expect disabled OK
key Esc
expect "DD při platbě v hotovosti" NIC
type "DD při platbě v hotovosti" ""
pick "DD při platbě v hotovosti"
expect window "Vyhledejte druh dokladu:"
expect disabled OK
key Esc
expect window "Dokladová řada"
expect "DD při platbě v hotovosti" ""
