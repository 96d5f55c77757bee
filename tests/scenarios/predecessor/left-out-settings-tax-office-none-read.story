# Neither record of the predecessor's tax-office table can be read: the first one's street holds a line break, the
# second one's telephone a NUL. Both are left out and named, and the closing list says that the tax office was not
# taken: the company keeps its own tax-office settings, and its place and telephone are those of the configuration,
# as where the predecessor kept no such table. The rest of the company comes over.
setting cVrkFuUlice "Masarykova 3"
setting cVrkFuMisto "Kladno"
setting cVrkFuSpravce "Ing. Stará"
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/FURAD.DBF Furad
  FuUlice FuMisto FuPsc FuSpravce poobec popsc potel
  "Ke Stadionu\n1" Melnik 27601 "Ing. Mala" Kralupy 27801 "315 000 000"
  "Na Porici 5" Praha 11000 "Ing. Novak" Praha 11000 "222 X00 000"
# A NUL in place of the X.
spoil file $TMP/PEL/DATA/FURAD.DBF at 4106 00

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nKonfigurace finančního úřadu, záznam 1: Furad, údaj fuulice: text obsahuje řídicí znak s kódem 10.\nKonfigurace finančního úřadu, záznam 2: Furad, údaj potel: text obsahuje řídicí znak s kódem 0.\n" "Konfigurace finančního úřadu: žádný záznam nelze přečíst; nastavení finančního úřadu nebylo převzato, firma si ponechává své."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFuUlice "Masarykova 3"
expect setting cVrkFuMisto "Kladno"
expect setting cVrkFuSpravce "Ing. Stará"
expect setting cVrkMisto "Mělník"
expect setting cVrkPsc 27601
expect setting cVrkTelefon "315 622 111"
# The cash desk's receipt comes over, paying the issued invoice.
expect table poklad doklad kcs
  POK250001 1210.00
expect table poh1 doklad zaplkcs zaplaceno
  25100001 1210.00 ano
