# A text whose marked code page gives a mark that no Czech name holds, but no letter of another language, is no sign
# that its table was written in the other Czech code page: a sign of a trade mark in a name of code page 1250, or a
# line drawn in a note of code page 852, reads as a letter in the other page all the same. The take-over goes on: the
# name comes as it was written, and the note, which the reader does not take as a text of 852, leaves its invoice out
# alone.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Kontakt Dan Ulice Misto Psc Ucet
  45274649 "Beta a.s." "" CZ45274649 "Dlouhá 12" Praha 11000 2000145399/0800
  27082440 "GamaÖ s.r.o." "" CZ27082440 "Krátká 3" Brno 60200 ""
# Marked 1250, where the byte of "Ö" of 852 is the sign of a trade mark.
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Ex Poznamka Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Spojovací materiál" 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 "" "Dodávka na sklad\r\n────────────────\r\nPřevzal Novák" 4

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-code-page-marks
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence přijatých faktur, doklad 2510001: Zav1, údaj poznamka:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico nazev
  "Beta a.s."
  "Gama™ s.r.o."
