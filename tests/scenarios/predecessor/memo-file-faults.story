# A memo file holds the notes of its table's records. One that is damaged as a whole, not in one note, is a fault of
# the file, as a missing one is: the whole take-over is refused, naming the memo file, and the company stays as it
# was. Here the memo file of the received invoices, whose one invoice has a note: cut inside its header, with a block
# size of 0, and larger than the format allows.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."

# Cut inside its header: 100 bytes of its 512.
include pelmar-company.steps
spoil file $TMP/PEL/DATA/ZAV1.FPT cut 476
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-memo-file-faults
expect message "Soubor ZAV1.FPT je poškozený:"
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps

# A block size of 0, which places every note at the header.
include pelmar-company.steps
spoil file $TMP/PEL/DATA/ZAV1.FPT at 6 00 00
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Soubor ZAV1.FPT je poškozený:"
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps

# Larger than 2 GB, the most the format can address: the refusal names the memo file, not its table.
include pelmar-company.steps
spoil file $TMP/PEL/DATA/ZAV1.FPT at 2147483647 00 00
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Soubor ZAV1.FPT je příliš velký."
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps
