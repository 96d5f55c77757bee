# A code list is previewed, saved as PDF and as a workbook, and e-mailed.
setting cVrkFirma "Alfa s.r.o."
given cisstred stred=10 nazev=Sklad censkup=0
given cisstred stred=05 nazev=Dílna censkup=0
open CisStred
press "Tisk"
expect disabled "Soubor" "Komu"
press "OK"
expect window "Náhled – Seznam středisek"
screenshot print-preview
press "Zavření náhledu"

choose "PDF"
type "Soubor" "$TMP/není/střediska"
press "OK"
expect message "neexistuje"
type "Soubor" "$TMP/střediska"
tick "Po uložení soubor otevřít"
screenshot print-dialog
press "OK"
expect file "$TMP/střediska.pdf" "Seznam středisek" "Alfa s.r.o." "05 Dílna" "10 Sklad" "Strana 1"
expect opened "$TMP/střediska.pdf"

# An older file is replaced only when the user agrees.
given file "$TMP/Seznam.xlsx"
press "Tisk"
choose "Excel"
type "Soubor" Seznam
press "OK"
answer "již existuje" "Ne"
press "OK"
answer "již existuje" "Ano"
expect file "$TMP/Seznam.xlsx" "Středisko" "Dílna"

press "Tisk"
choose "E-mail"
press "OK"
expect message "Zadejte e-mailovou adresu příjemce."
type "Komu" jan@firma.cz
press "OK"
expect mail jan@firma.cz "Seznam středisek – Alfa s.r.o." ".pdf"
