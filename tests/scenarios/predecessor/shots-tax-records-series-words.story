# In the tax records a kind that lacks only its series is told so in a sentence whose pronoun agrees with it: "chybí
# číselná řada. Doplňte ji", as "chybí druhy dokladů … Doplňte je" does for the plural.
company tax-records
setting cVrkSloupecDPHP 4.01.
setting cVrkSloupecDPHV 5.01.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/UCT1.DBF Uct1
  Klic
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev Zaverka1 DoDane DoDane8
  FV1 FV "Vydané faktury" 21 X ""
  FP  FP "Přijaté faktury" 26 X ""
  PP  PP "Pokladní příjmy" 0 "" ""
  BV  BV "Bankovní výdaje" 0 "" X
  INT IN "Interní doklady" 0 "" ""

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
screenshot shots-tax-records-series-words
expect message "Dokladová řada, druh INT: chybí číselná řada. Doplňte ji v Dokladové řadě"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
