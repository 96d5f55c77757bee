# The travel log and the incoming mail travel in packages; a filtered list sends only what it shows.
given ces1 datum=02.03.2026 jmeno="Nováková Jana" misto="Brno" km=120.5 sazba=4.20 jizdne=506.10 celkem=506.10
given ces1 datum=05.03.2026 jmeno="Dvořák Petr" misto="Ostrava" km=300 sazba=5 jizdne=1500 celkem=1500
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
