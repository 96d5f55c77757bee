# Printing from the card first asks which of the two cards to print.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 misto="Praha"
given cisico ico=45274649 nazev="Beta a.s." censkup=1
open CisIco
page "Karta"
press "Tisk"
expect shown "Zadejte typ tisku karty organizace:"
press OK
choose "PDF"
type "Soubor" "$TMP/karta"
press "OK"
expect file "$TMP/karta.pdf" "Karta organizace" "25063677" "Alfa s.r.o."
expect not-in-file "$TMP/karta.pdf" "Beta a.s."
