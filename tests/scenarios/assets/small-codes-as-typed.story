# A small asset keeps a supplier and a centre that their registers lack, as typed: the pickers open, and the save
# refuses neither.
given cisstred stred=10 nazev="Výroba"
open Dmaj1
press "Nová karta"
type invent DM-001
type nazev "Židle"
type icodod 12345678
expect window "Vyhledejte firmu:"
press "Storno"
type nazdod "Někdo"
press "Storno"
type stred 99
expect window "Vyhledejte středisko:"
press "Storno"
expect stred 99
press "Uložení zápisu"
expect table dmaj1 invent icodod nazdod stred
  DM-001 12345678 Někdo 99
