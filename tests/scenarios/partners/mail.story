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
expect list "IČO" "E-mail"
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

# A text message goes to the main contact's telephone, or else to the partner's own.
change cisico ico=25063677 set telefon="601 123 456"
change cisico ico=47114983 set telefon="+421 905 111 222"
change cisicok kontakt=Petr set telefon=602000111
press "Zasílání SMS"
expect message "V konfiguraci není vyplněna adresa SMS brány."
serve cAdresaSms text "{}" 200
secret sms:$SERVER klic
press "Zasílání SMS"
expect list "IČO" "Telefon"
  25063677 "601 123 456"
  45274649 602000111
  47114983 "+421 905 111 222"
row 3
untick "Vybrat"
press OK
type "Zpráva" "Zboží je připraveno."
press OK
expect message "Celkem bylo odesláno 2 SMS zpráv."
expect requests cAdresaSms 2
expect request cAdresaSms "+420602000111" "Zboží je připraveno." "Bearer klic"

# Without the internet nothing is sent, and each says why.
setting lVrkInternet ne
open CisIco
press "Hromadný e-mail"
expect message "Nemáte v konfiguraci povolen přístup na Internet!"
press "Zasílání SMS"
expect message "Nemáte v konfiguraci povolen přístup na Internet!"
expect mails 1
