# A partner is given contacts and accounts, copied, and picked from another window.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
given cispsc psc="110 00" misto="Praha 1" uto=02
open CisIco
page "Kontakty"
press "Oprava zápisu"
press "Nový řádek"
type "Kontakt" "Jan Novák"
type "Ulice" "Dlouhá 1"
type "PSČ" "110 00"
expect "Místo" "Praha 1"
expect "Telefon" 02
tick "Hlavní"
press "Nový řádek"
type "Kontakt" "Sklad"
type "Ulice" "Krátká 2"
tick "Hlavní"
expect list "Kontakt" "Hlavní"
  "Jan Novák" ne
  "Sklad"     ano

# Clearing the only main flag leaves it, and the detail keeps the recipient lines in step too.
untick "Hlavní"
expect "Hlavní" ano
press "Detail"
type "Místo" "Brno"
page "Karta"
expect prijemce "Sklad"
expect prijemce2 "Krátká 2,  Brno"
page "Bankovní účty"
press "Nový řádek"
type "Účet" 19-2000145399/0800
expect "IBAN" CZ6508000000192000145399
tick "Hlavní"
press "Nový řádek"
type "Účet" 125/0800
answer "formálně chybné" Ne
type "IBAN" DE89370400440532013000
type "Měna" XYZ
type "Měna" EUR
screenshot partner-contacts
press "Uložení zápisu"
expect table cisico ico=25063677 prijemce prijemce2 ucet iban
  "Sklad" "Krátká 2,  Brno" 19-2000145399/0800 CZ6508000000192000145399
expect table cisicobu ucet iban hlavni mena
  19-2000145399/0800 CZ6508000000192000145399 ano ""
  125/0800           DE89370400440532013000   ne  EUR

# A copy is a new partner without the identity, the accounts or the debts of the original.
change cisico ico=25063677 set zakcislo=Z1 dluzi=500 reliable=1
open CisIco
press "Kopie zápisu"
expect "IČO" ""
expect "Zák. číslo" ""
type "IČO" 45274649
answer "Načíst adresu z ARESu?" Ne
press "Uložení zápisu"
expect table cisico ico=45274649 nazev zakcislo ucet iban dluzi reliable
  "Alfa s.r.o." "" "" "" 0 0
expect table cisicok kontakt hlavni
  "Jan Novák" ne
  "Sklad"     ano
  "Jan Novák" ne
  "Sklad"     ano

# Another window picks him.
open Poh2
press "Nový zápis"
type druh OV
pick "IČO"
expect window "Vyhledejte firmu:"
expect list "IČO" "Název"
  25063677 "Alfa s.r.o."
  45274649 "Alfa s.r.o."
row 2
key Return
expect "IČO" 45274649

# Deleting the main contact empties the recipient lines.
open CisIco
page "Přehled"
row 1
page "Kontakty"
press "Oprava zápisu"
press "Detail"
row 2 "Kontakt"
press "Vymazání řádku"
press "Uložení zápisu"
expect table cisico ico=25063677 prijemce prijemce2
  "" ""
expect table cisicok id_hlava=1 kontakt
  "Jan Novák"

# Two contacts of one name are saved, with a warning.
press "Oprava zápisu"
press "Nový řádek"
type "Kontakt" "Jan Novák"
press "Uložení zápisu"
expect message "Byly nalezeny duplicitní kontakty, prosím opravte."
expect table cisicok id_hlava=1 kontakt
  "Jan Novák"
  "Jan Novák"
