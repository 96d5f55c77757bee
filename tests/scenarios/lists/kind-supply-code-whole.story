# The supply codes that a kind prefills show their longest text whole, and the VAT lists above and below them are as
# wide.
menu "Číselníky" "Dokladová řada"
find FV
page "Ostatní"
press "Oprava zápisu"
choose "Typ dokladu" U1
choose "Kód plnění" 0
expect whole "Kód plnění"
choose "Typ dokladu#2" U1
choose "Kód plnění#2" 3
expect whole "Kód plnění#2"
screenshot kind-supply-code
press "Uložení zápisu"
expect table cisdokl druh=FV ex kodpln ex2 kodpln2
  U1 0 U1 3
