# The tax office and the company's place for tax returns are one record, which the settings are made of: a text there
# that its code page does not give cannot be left out alone, and an empty street in its place would be one that nobody
# wrote. The whole take-over is refused, naming the file, the record and the field, and the company stays as it was.
# The table is marked as one of code page 1250, and the street holds a byte that 1250 lacks (0x81).
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
setting cVrkFuUlice "Masarykova 3"
setting cVrkFuMisto "Kladno"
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
expect message "FURAD.DBF" "záznam 1" "údaj fuulice: text obsahuje bajt 0x81, který kódová stránka 1250 nemá."
expect message "Data nebyla načtena, firma zůstala beze změny."
expect setting cVrkFuUlice "Masarykova 3"
expect setting cVrkFuMisto "Kladno"
include file-faults-unchanged.steps
