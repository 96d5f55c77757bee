# The postings of exchange-rate differences are one record, which settings are made of, as the tax office's are: an
# account there that its code page does not give cannot be left out alone, and an empty account in its place would
# post the differences nowhere. The whole take-over is refused, naming the file, the record and the field, and the
# company keeps its own postings. The table is marked as one of code page 1250, and an account holds a byte that 1250
# lacks (0x81).
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
setting cVrkKuVysZisMd 311000
setting cVrkKuVysZisD 668000
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/KURZROZD.DBF KurzRozd
  KuVysZisDr KuVysZisMd KuVysZisD KuPriZtrDr KuPriZtrMd KuPriZtrD
  KRZ 311000 66X000 KRZ 563000 321000
# The mark of code page 1250, and the byte in place of the X.
spoil file $TMP/PEL/DATA/KURZROZD.DBF at 29 C8
spoil file $TMP/PEL/DATA/KURZROZD.DBF at 1652 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "KURZROZD.DBF" "záznam 1" "údaj kuvyszisd: text obsahuje bajt 0x81, který kódová stránka 1250 nemá."
expect message "Data nebyla načtena, firma zůstala beze změny."
expect setting cVrkKuVysZisMd 311000
expect setting cVrkKuVysZisD 668000
include file-faults-unchanged.steps
