# What the entry page does with boxes left empty or with codes that the registers lack.
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=123456789/0100 iban=CZ6501000000000123456789 bic=KOMBCZPP
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  1000 0
open Banka_z
press "Nový zápis"
# Without a direction the pick looks among the issued invoices.
type "Zaplaceno" 10.3.2026
press "FAK.."
screenshot foreign-bank-pick-without-direction
press "OK"
expect "IČO" 25063677
expect "Měna" EUR
expect "Kurz" "24,000"
expect "Částka" "1 000,00"
expect "Druh" BFV
expect "P/V" ""
# A name that the register lacks opens the partner picker; cancelled, the name stays for the save to refuse.
type "IČO" ""
type "Název firmy" "Beta a.s."
expect window "Vyhledejte firmu:"
press "Storno"
expect "Název firmy" "Beta a.s."
type "Název firmy" "Alfa s.r.o."
expect "IČO" 25063677
# Leaving the kind empty opens the picker of the direction's kinds, which wants a choice.
choose "P/V" V
type "Druh" ""
expect window "Vyhledejte druh dokladu:"
screenshot foreign-bank-kind-picker
expect list Druh
  BFP
  BOP
  BPL
  BV
  BVP
  BZP
press "OK"
expect "Druh" BFP
