# The main account's question, which asks whether to save, comes after every other warning of the card's save: an
# account kept with an IBAN that fails its check is told first, and the card is not saved whatever the answer.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
given cisicobu ucet=19-2000145399/0800 mena=CZK iban=CZ0008000000192000145399
given cisicobu ucet=2501129872/2010 mena=CZK
open CisIco
page "Karta"
press "Oprava zápisu"
type "Název" "Alfa a.s."
press "Uložení zápisu"
expect message "IBAN CZ0008000000192000145399 nemá správné kontrolní číslice."
answer "Žádný účet není označený jako hlavní. Přejete si uložit?" Ano
expect table cisico ico=25063677 nazev
  "Alfa s.r.o."
