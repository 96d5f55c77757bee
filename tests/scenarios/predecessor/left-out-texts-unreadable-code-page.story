# A record whose text its code page does not give is left out alone, but a table whose header marks a code page that
# cannot be read has no text that could be read: the whole take-over is refused, naming the file, and the company
# stays as it was. Here the received invoices, whose notes would otherwise be left out one by one.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Icodod Nazdod Predmet Kcs ZaplKcs Poznamka Denik
  2510001 FP 22.11.2025 27082440 "Gama s.r.o." "Hřebíky" 121 0 "Dodal pan Müller" 0
  2510002 FP 23.11.2025 27082440 "Gama s.r.o." "Doprava" 121 0 "Přivezl Jiří" 0
spoil file $TMP/PEL/DATA/ZAV1.DBF at 29 7F

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Soubor ZAV1.DBF nelze načíst: jeho hlavička uvádí kódovou stránku se značkou 0x7f, kterou nelze přečíst."
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps
