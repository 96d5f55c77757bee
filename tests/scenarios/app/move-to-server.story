# A company moves to the server, and a second workstation attaches it there. The old file is set aside under a name
# that says when it was moved, and nothing opens it as the company again.
needs server
start
press "Nová firma…"
type "Název firmy" "Žlutý kůň s.r.o."
type "IČO" 25063677
type "Jméno" Jana
type "Heslo" tajné
type "Heslo znovu" tajné
write "Složka" $TMP/zluty-kun
press OK
press "Přesunout na server…"
type "Adresa serveru" $SERVER
type "Název databáze" kolt_$UNIQUE
type "Uživatel serveru" kolt
type "Jméno" Jana
write "Heslo" jiné
press OK
expect message "Firmu smí přesunout jen její správce."
write "Heslo" tajné
screenshot move-to-server
press OK
expect message "přejmenovaný na kolt.sqlite.presunuto-"
expect current "Data" "server $SERVER, databáze kolt_$UNIQUE"
expect file $TMP/zluty-kun/kolt.sqlite.presunuto-2026-03-10-0930 "SQLite format 3"

press "Odebrat"
answer "Odebrat firmu" Ano
press "Připojit…"
choose "na tomto počítači"
write "Složka" $TMP/zluty-kun
press OK
expect current "Data" "server $SERVER, databáze kolt_$UNIQUE"
press "Otevřít"
write "Heslo" tajné
press OK
given cisstred stred=10 nazev=Dílna

workstation 2
start
press "Připojit…"
type "Adresa serveru" $TMP
type "Název databáze" kolt_$UNIQUE
write "Uživatel serveru" kolt
press OK
screenshot server-unreachable
answer "K databázovému serveru se nepodařilo připojit." Ignorovat
write "Adresa serveru" $SERVER
press OK
press "Otevřít"
write "Heslo" tajné
press OK
open CisStred
expect list "Název"
  Dílna
