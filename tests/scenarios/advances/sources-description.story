# The column of received orders on an advance invoice's sources page says what it holds.
include advance.steps
given poh3z objednavky=OP260001
open Poh3
page "Zdroje"
row 1
expect current "Objednávky" OP260001
expect tooltip "Objednávky" "Objednávky."
