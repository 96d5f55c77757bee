# Over the items the page repeats what the header says of the document: its cash desk and currency, the date of
# payment, the partner by number, name and VAT number.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "IČO" 25063677
type zaklad22 1000
page "Položky"
row 1
screenshot cash-items-strip
expect "Pokladna" 1
expect "Měna" CZK
expect "Zaplaceno" 10.03.2026
expect "IČO" 25063677
expect "Od koho/komu" "Alfa s.r.o."
expect "DIČ" CZ25063677
