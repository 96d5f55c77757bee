# A first day from the keyboard: the company is made, a code list kept, printed, exported and picked from,
# and the user leaves the company and comes back to it.
include new-company.steps
key Return
expect focus "Heslo"
keys tajné
key Ctrl+Return
expect shown "Žlutý kůň s.r.o." "uživatel Jana"

# Records are added and mended.
menu "Číselníky" "Seznam středisek"
key Ctrl+N
keys 10
key Return
keys Dílna
key Ctrl+S
key Ctrl+N
keys 20
key Return
keys Sklad
key Ctrl+S
key F2
write "Název" "Sklad hotových výrobků"
key Ctrl+S
expect table cisstred stred nazev
  10 Dílna
  20 "Sklad hotových výrobků"

# The overview finds as one types.
page "Přehled"
find 10
expect current "Název" Dílna

# The list is printed to a file.
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/střediska"
press "OK"
expect file "$TMP/střediska.pdf" "Seznam středisek" "10 Dílna" "20 Sklad hotových výrobků"

# The postal codes, which have an export of their own, go to a workbook.
menu "Číselníky" "Základní" "Číselník PSČ"
key Ctrl+N
keys "Horní Dolní"
key Return
keys 79861
key Ctrl+S
page "Přehled"
press "Export dat do Excelu"
type "Soubor" "$TMP/místa"
press OK
expect file "$TMP/místa.xlsx" "misto" "psc" "Horní Dolní" "798 61"

# Another register picks a centre from the list.
menu "Číselníky" "Číselník aktivit"
key Ctrl+N
keys MONT
key Return
keys Montáž
key Return
pick "Středisko"
expect window "Vyhledejte středisko:"
find 20
press OK
expect "Středisko" 20
key Ctrl+S
expect table cisakt aktivita stred
  MONT 20

# Leaving the company offers the list of companies again, and the user comes back to the same books.
key F12
expect list "Firma" "IČO"
  "Žlutý kůň s.r.o." 25063677
key Return
keys tajné
key Ctrl+Return
open CisAkt
expect list "Aktivita" "Středisko"
  MONT 20

# After a restart the list of companies is offered again.
restart
start
expect list "Firma" "IČO"
  "Žlutý kůň s.r.o." 25063677
key Return
keys tajné
key Ctrl+Return
expect shown "Žlutý kůň s.r.o." "uživatel Jana"
