# An issued invoice is given the kinds of the group of issued invoices, which holds the advance invoices' kind too.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
pick "Druh"
expect window "Vyhledejte druh dokladu:"
expect list "Druh"
  FV
  FVO
  FZV
press "Storno"
