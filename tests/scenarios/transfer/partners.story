# Partners move with their contacts, bank accounts and Czech notes; a partner here keeps his own card.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=27082440 nazev="Gama spol. s r.o." texty="Zboží přebírá paní Šťastná, jen v úterý."
given cisicok kontakt="Šťastná Věra" jmeno=Věra prijmeni=Šťastná
given cisicobu ucet=2501129872 banka=2010 hlavni=ano
given file $TMP/partners/obsah.txt
  Firmy
open CisIco
press "Uložení do souboru"
file $TMP/partners
expect message "Počet uložených záznamů: 2"

company
given cisico ico=25063677 nazev="Alfa, stará adresa"
given cisico ico=45274649 nazev="Beta a.s."
given cisicok kontakt="Novák Petr" jmeno=Petr prijmeni=Novák
open CisIco
press "Přihrání ze souboru"
file $TMP/partners
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table cisico ico nazev texty
  25063677 "Alfa, stará adresa" ""
  45274649 "Beta a.s." ""
  27082440 "Gama spol. s r.o." "Zboží přebírá paní Šťastná, jen v úterý."
expect table cisicok id_hlava=2 kontakt
  "Novák Petr"
expect table cisicok id_hlava=3 kontakt
  "Šťastná Věra"
expect table cisicobu id_hlava=3 ucet banka hlavni
  2501129872 2010 ano

# A folder without the partners' table is refused before anything else is asked.
press "Přihrání ze souboru"
file $HERE
answer "Přejete si provést import souborů?" Ano
expect message "Zdrojový soubor nebyl nalezen, data nebudou přihrána!"
expect message "Import souborů nebyl úspěšný."
