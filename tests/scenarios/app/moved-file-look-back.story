# A company's file that was moved to the server, renamed back and attached again, is not taken for the company: its
# attachment says where the company lives now and offers the file to be looked into, and nothing is written into it.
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
write "Heslo" tajné
press OK
expect message "přejmenovaný na kolt.sqlite.presunuto-"
press "Odebrat"
answer "Odebrat firmu" Ano

# The file under its old name, in a folder of its own, as a restored backup would be.
given file $TMP/zpet/poznamka.txt
  obnoveno
rename file $TMP/zluty-kun/kolt.sqlite.presunuto-2026-03-10-0930 $TMP/zpet/kolt.sqlite
press "Připojit…"
choose "na tomto počítači"
write "Složka" $TMP/zpet
press OK
answer "Otevřít soubor jen ke čtení" Ano
write "Heslo" tajné
press OK
screenshot moved-file-look-back
expect shown "Firma je otevřena jen ke čtení"
open CisStred
press "Nový zápis"
expect message "Firma je otevřena jen ke čtení"
