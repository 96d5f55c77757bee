# A typed IBAN that is a partner's main one fills what is still empty of him; another IBAN opens the partner picker.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=19-2000145399/0800 iban=CZ6508000000192000145399 bic=GIBACZPX
given cisicobu ucet=19-2000145399/0800 mena=CZK iban=CZ6508000000192000145399 bic=GIBACZPX hlavni=ano
given cisicobu ucet=2600112233/2010 mena=EUR iban=CZ4720100000002600112233 bic=FIOBCZPP
given cisico ico=45274649 nazev="Beta a.s."
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Název firmy" "Alfa, pobočka Brno"
type "IBAN" CZ6508000000192000145399
expect "IČO" 25063677
expect "Název firmy" "Alfa, pobočka Brno"
expect "Číslo účtu" "19-2000145399/0800"
expect "BIC" GIBACZPX
screenshot bank-iban
type "Částka" 100
type "Druh" BP
press "Uložení zápisu"
expect table banka ico organ ucet iban bic
  25063677 "Alfa, pobočka Brno" 19-2000145399/0800 CZ6508000000192000145399 GIBACZPX

# The IBAN of a secondary account is not a partner's main one: the user picks the partner, or leaves the entry as it is.
press "Nový zápis"
type "IBAN" CZ4720100000002600112233
expect window "Vyhledejte firmu:"
press "Storno"
expect "IČO" ""
expect "IBAN" CZ4720100000002600112233
type "IBAN" CZ0000000000000000000001
expect window "Vyhledejte firmu:"
expect list "IČO" "Název"
  45274649 "Beta a.s."
  25063677 "Alfa s.r.o."
row 1
key Return
expect "IČO" 45274649
expect "Název firmy" "Beta a.s."
press "Obnovení původního stavu"
