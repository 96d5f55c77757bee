# The predecessor's tax-office table holds two records, and the settings come from each in turn, so that the last one
# counts. The second cannot be read: its administrator's name is written in UTF-8 in a table marked as one of code
# page 1250. It is left out and named, and the settings are those of the first record, each of them, also those that
# the second record holds soundly before and after the name: half of one record beside half of another would be an
# office that nobody wrote. The first record's place and telephone stand over those of the configuration, as a
# sound record's do. The values are plain letters, which read alike in both code pages.
setting cVrkFuUlice "Masarykova 3"
setting cVrkFuSpravce "Ing. Stará"
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/FURAD.DBF Furad
  FuUlice FuMisto FuPsc FuSpravce DphUstav DphVar poobec popsc pookres postat potel
  "Ke Stadionu 1" Melnik 27601 "Ing. Mala" 12345-77628031/0710 25063677 Kralupy 27801 Melnik CZ "315 000 000"
  "Na Porici 5" Praha 11000 "Ing. NovXX" 99999-77628031/0710 99999999 Praha 11000 Praha CZ "222 000 000"
# The mark of code page 1250, and "á" in UTF-8 in place of the X's.
spoil file $TMP/PEL/DATA/FURAD.DBF at 29 C8
spoil file $TMP/PEL/DATA/FURAD.DBF at 3188 C3 A1

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nKonfigurace finančního úřadu, záznam 2: Furad, údaj fuspravce: text je v kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí („Ing. Nová“).\n"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFuUlice "Ke Stadionu 1"
expect setting cVrkFuMisto Melnik
expect setting cVrkFuPsc 27601
expect setting cVrkFuSpravce "Ing. Mala"
expect setting cVrkDphUstav 12345-77628031/0710
expect setting cVrkDphVar 25063677
expect setting cVrkMisto Kralupy
expect setting cVrkPsc 27801
expect setting cVrkTelefon "315 000 000"
# The rest of the company comes over: its name from the configuration, and its received invoice.
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table zav1 doklad icodod kcs
  2510001 27082440 500.00
