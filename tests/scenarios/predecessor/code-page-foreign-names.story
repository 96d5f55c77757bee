# A Czech company trades with its neighbours, and its partners' names and addresses hold their letters: "ń" of
# Gdańsk in a table of code page 852 reads as "ä" in 1250, and "ś" of Kościuszko in a table of 1250 reads as "ť" in
# 852. Such a text says nothing of the code page of its table when the table's Czech texts read right only in the page
# it marks ("Čechova" of 852 reads "¬echova" in 1250, "Černý" of 1250 "╚ernř" in 852, and 1250 has no "ł" of 852):
# the take-over goes on and the names come as they were written.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Kontakt Dan Ulice Misto Psc Ucet
  45274649 "Beta a.s." "" CZ45274649 "Dlouhá 12" Praha 11000 2000145399/0800
  27082440 "Gama s.r.o." "" CZ27082440 "Długa 3" Gdańsk 80827 ""
  12345679 "Dvořák a syn" "" "" "Čechova 5" Brno 60200 ""
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico misto
  45274649 Praha
  27082440 Gdańsk
  12345679 Brno

# The same in a table of code page 1250, written here in 852 with the bytes that 1250 reads as "ś".
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Kontakt Dan Ulice Misto Psc Ucet
  45274649 "Beta a.s." "" CZ45274649 "Dlouha 12" Praha 11000 2000145399/0800
  27082440 "Koťciuszko s.r.o." "" CZ27082440 "Kratka 3" Brno 60200 ""
  12345679 "╚ernř a syn" "" "" "Polni 5" Brno 60200 ""
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico nazev
  45274649 "Beta a.s."
  27082440 "Kościuszko s.r.o."
  12345679 "Černý a syn"
