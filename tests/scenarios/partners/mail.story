# One message goes to the marked partners as blind copies, with the register's own attachments only.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 email=alfa@example.cz
given cisico ico=45274649 nazev="Beta a.s." censkup=1 email=beta@example.cz
given cisicok kontakt="Petr" email=petr@beta.example.cz hlavni=ano
given cisico ico=47114983 nazev="Gama" censkup=1
setting cVrkEmailUziv ja@firma.example.cz
setting cVrkMMdir $TMP/media
given file $TMP/media/cenik.txt
  Ceník 2026
given file $TMP/media/smlouva-alfa.txt
  Smlouva s Alfou
given media tabulka=CISICO id_hlava=0 soubor=cenik.txt
given media tabulka=CISICO id_hlava=1 soubor=smlouva-alfa.txt
mail-server
open CisIco
press "Hromadný e-mail"
expect list "IČO" "Email"
  25063677 alfa@example.cz
  45274649 petr@beta.example.cz
screenshot partner-mail-recipients
press OK
type "Předmět" "Nabídka na jaro"
type "Text" "Dobrý den, posíláme ceník."
press OK
expect message "E-mail úspěšně odeslán."
expect sent 1
  to alfa@example.cz petr@beta.example.cz
  subject "Nabídka na jaro"
  body "posíláme ceník"
  attachments cenik.txt
expect mails 1

# The clipboard gets the partners' own addresses.
press "Přenesení e-mailových adres do schránky"
expect message "Do clipboardu umístěno 2 email adres."
expect clipboard "alfa@example.cz;beta@example.cz"

# Without the internet nothing is sent.
setting lVrkInternet ne
open CisIco
expect disabled "Hromadný e-mail" "Zasílání SMS"
