# The card's save checks each run and warn in their order, the main account's question among them: a card without a
# name whose two numbered accounts are none of them main is told of the name and then asked about the main account,
# and is not saved whatever the answer, as the name is still missing.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
given cisicobu ucet=19-2000145399/0800 mena=CZK
given cisicobu ucet=2501129872/2010 mena=CZK
open CisIco
page "Karta"
press "Oprava zápisu"
type "Název" ""
press "Uložení zápisu"
expect message "Název nemůže být prázdný!"
answer "Žádný účet není označený jako hlavní. Přejete si uložit?" Ano
expect table cisico ico=25063677 nazev
  "Alfa s.r.o."
