# The travel log and the incoming mail travel in packages; a filtered list sends only what it shows.
given ces1 datum=02.03.2026 odjezddat=02.03.2026 prijezddat=02.03.2026 jmeno="Nováková Jana" misto="Brno" km=120.5 sazba=4.20 jizdne=506.10 celkem=506.10
given ces1 datum=05.03.2026 odjezddat=05.03.2026 prijezddat=06.03.2026 jmeno="Dvořák Petr" misto="Ostrava" km=300 sazba=5 jizdne=1500 celkem=1500
given posta1 cisjed=DP-1 nazev="Alfa s.r.o." obsah="Smlouva"
given file $TMP/cesty/obsah.txt
  Cesty
given file $TMP/posta/obsah.txt
  Pošta
open Ces1
press "Výběr zápisů"
choose "Údaj 1" "Místo jednání"
choose "Podmínka 1" obsahuje
type "Hodnota 1" "Brno"
press OK
press "Uložení do souboru"
file $TMP/cesty
expect message "Počet uložených záznamů: 1"
open Posta1
press "Uložení do souboru"
file $TMP/posta
expect message "Počet uložených záznamů: 1"

company
open Ces1
press "Přihrání ze souboru"
file $TMP/cesty
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table ces1 jmeno misto km jizdne celkem
  "Nováková Jana" Brno 120.5 506.10 506.10
open Posta1
press "Přihrání ze souboru"
file $TMP/posta
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table posta1 cisjed nazev obsah
  DP-1 "Alfa s.r.o." Smlouva

# A vehicle without its plate, and a truck whose code needs a weight that it lacks, keep the whole package out.
given table-file $TMP/vozidla/ces2.dbf ces2
  id spz nazev typ kod hmotnost pocnaprav jaka_dan osvobsd
  1 "" Octavia AUS 1 0 0 1 1
  2 "3EF 4567" Avia AUN 5 0 2 1 1
  3 "1AB 2345" Fabia AUS 1 0 0 1 1
open Ces2
answer "Mám provést výpočet nového stavu tachometru ?" Ne
press "Přihrání ze souboru"
file $TMP/vozidla
answer "Přejete si provést import souborů?" Ano
screenshot refused-vehicles
expect message "Záznam 1: SPZ musí být vyplněna! SPZ 3EF 4567: Pro tyto kódy je nutné vyplnit hmotnost a počet náprav"
expect message "Import souborů nebyl úspěšný."
expect table ces2 spz
given table-file $TMP/vozidla/ces2.dbf ces2
  id spz nazev typ kod hmotnost pocnaprav jaka_dan osvobsd
  2 "3EF 4567" Avia AUN 5 7.5 2 1 1
  3 "1AB 2345" Fabia AUS 1 0 0 1 1
press "Přihrání ze souboru"
file $TMP/vozidla
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table ces2 spz nazev hmotnost
  "3EF 4567" Avia 7.50
  "1AB 2345" Fabia 0.00
