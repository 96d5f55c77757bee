# A receipt's reduced-rate tax typed by hand and then met by a new base: the program asks before it computes the tax
# again, and its default answer computes it.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad5 100
expect dan5 "12,00"
type dan5 "13,50"
type zaklad5 200
expect window "Přepočet DPH v Kč"
answer "Přejete si přepočítat částku daně ve snížené sazbě?" Enter
expect dan5 "24,00"
# Answered No, the typed tax stays beside the new base.
type dan5 "25,50"
type zaklad5 300
answer "Přejete si přepočítat částku daně ve snížené sazbě?" Ne
expect dan5 "25,50"
press "Uložení zápisu"
expect table poklad zaklad5 dan5
  300.00 25.50
