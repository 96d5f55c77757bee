# The register prints its list, a card and labels, exports, totals, and guards personal data.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 ulice="Dlouhá 1" psc="110 00" misto="Praha" dluzi=100 nezaplatil=40 email=alfa@example.cz
given cisico ico=45274649 nazev="Beta a.s." censkup=1 misto="Brno" dluzi=-30
open CisIco
press "Součty"
expect totals "Počet zápisů" 2
expect totals "Dluží" "70,00"
expect totals "Nezaplatili" "40,00"
press "OK"

press "Tisk nálepek"
choose "PDF"
type "Soubor" "$TMP/nalepky"
press "OK"
expect file "$TMP/nalepky.pdf" "Alfa s.r.o." "Beta a.s." "Dlouhá 1" "110 00 Praha"
page "Karta"
press "Tisk"
# the card as it identifies the partner
press OK
choose "PDF"
type "Soubor" "$TMP/karta"
press "OK"
expect file "$TMP/karta.pdf" "Karta organizace" "25063677" "Alfa s.r.o." "Dlouhá 1"
expect not-in-file "$TMP/karta.pdf" "Beta a.s."
page "Přehled"
press "Export dat do Excelu"
choose "zkrácené tvary karet"
type "Soubor" "$TMP/partneri"
press "OK"
expect file "$TMP/partneri.xlsx" "IČO" "Název" "Skupina" "Místo" "Alfa s.r.o." "Brno"

# A customer number comes from its series only when the partner is saved.
press "Nový zápis"
type "IČO" ""
answer "přejete si vygenerovat zákaznické číslo" Ano
expect "Zák. číslo" Z00001
type "Název" "Bez IČ"
press "Uložení zápisu"
expect table cisico nazev="Bez IČ" ico zakcislo
  Z00001 Z00001
press "Nový zápis"
type "Zák. číslo" Z00001
expect message "Toto zákaznické číslo je již v číselníku zapsáno."
press "Obnovení původního stavu"

# In GDPR mode a user below the level for personal data neither prints nor copies addresses.
setting lvrkgdpr ano
user jana 60 CisICO=60
open CisIco
press "Přenesení e-mailových adres do schránky"
expect message "Nemáte právo pro tisky a exporty v souvislosti s nařízením o ochraně osobních údajů (GDPR)"
press "Tisk nálepek"
expect message "GDPR"
press "Tisk"
expect message "GDPR"
expect disabled "Výběr zápisů"
setting lvrkgdpr ne
open CisIco
expect enabled "Výběr zápisů"
