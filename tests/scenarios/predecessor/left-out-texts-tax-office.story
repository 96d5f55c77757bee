# The tax office and the company's place for tax returns are one record, which the settings are made of: a text there
# that its code page does not give is not taken, and an empty street in its place would be one that nobody wrote.
# The record is left out, named with the file, the record and the field, and the company keeps its own tax-office
# settings, as where the predecessor kept none: its place and telephone are those of the configuration. The rest of
# the company comes over. The table is marked as one of code page 1250, and the street holds a byte that 1250 lacks
# (0x81).
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
setting cVrkFuUlice "Masarykova 3"
setting cVrkFuMisto "Kladno"
setting cVrkFuSpravce "Ing. Stará"
setting cVrkDphUstav 19-2000145399/0710
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/FURAD.DBF Furad
  FuUlice FuMisto FuPsc FuSpravce DphUstav DphVar poobec popsc pookres postat potel
  "Ke StadionuX1" Melnik 27601 "Ing. Mala" 12345-77628031/0710 25063677 Kralupy 27801 Melnik CZ "315 000 000"
# The mark of code page 1250, and the byte in place of the X.
spoil file $TMP/PEL/DATA/FURAD.DBF at 29 C8
spoil file $TMP/PEL/DATA/FURAD.DBF at 1876 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nKonfigurace finančního úřadu, záznam 1: Furad, údaj fuulice: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\n" "Konfigurace finančního úřadu: žádný záznam nelze přečíst; nastavení finančního úřadu nebylo převzato, firma si ponechává své."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
# The company's own tax office, none of the record's values.
expect setting cVrkFuUlice "Masarykova 3"
expect setting cVrkFuMisto "Kladno"
expect setting cVrkFuSpravce "Ing. Stará"
expect setting cVrkDphUstav 19-2000145399/0710
# Its name, place and telephone from the configuration.
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting cVrkMisto "Mělník"
expect setting cVrkTelefon "315 622 111"
# The documents come over: the issued invoice of the predecessor in place of the company's own.
expect table poh1 doklad icoodb kcs
  25100001 45274649 1210.00
