# A cash document whose date is no date is left out. The cash desk's balance is what its documents make, the
# predecessor's opening and the documents taken, and the difference is told: the list asks the user to write the
# document again, and that adds its amount to the balance once more.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Zaklad0 Ex Kniha Variabil Obsah Denik
  POK250001 PP 20251145 20.11.2025 P "" 1210 0 0 0 "" 1 25100001 "Úhrada faktury" 3

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Pokladní deník, doklad POK250001: Datum 20251145 není datum." "Pokladny C"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table pokladny uct pocstav prijem vydej stav
  C 1000.00 0.00 0.00 1000.00
