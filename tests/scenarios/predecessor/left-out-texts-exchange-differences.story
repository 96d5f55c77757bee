# The postings of exchange-rate differences are one record, which settings are made of, as the tax office's are: an
# account there that its code page does not give is not taken, and an empty account in its place would post the
# differences nowhere. The record is left out, named with the file, the record and the field, and the company keeps
# its own postings, those that the record holds soundly too: one posting taken from it beside the company's others
# would be a set that nobody made. The rest of the company comes over. The table is marked as one of code page 1250,
# and an account holds a byte that 1250 lacks (0x81).
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
setting cVrkKuVysZisDr INT
setting cVrkKuVysZisMd 311000
setting cVrkKuVysZisD 668000
setting cVrkKuPriZtrDr INT
setting cVrkKuPriZtrMd 563100
setting cVrkKuPriZtrD 321100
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
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nZaúčtování kurzových rozdílů, záznam 1: KurzRozd, údaj kuvyszisd: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\n" "Zaúčtování kurzových rozdílů: první záznam nelze přečíst; nastavení zaúčtování kurzových rozdílů nebylo převzato, firma si ponechává své."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect setting cVrkKuVysZisDr INT
expect setting cVrkKuVysZisMd 311000
expect setting cVrkKuVysZisD 668000
expect setting cVrkKuPriZtrDr INT
expect setting cVrkKuPriZtrMd 563100
expect setting cVrkKuPriZtrD 321100
# The company's name from the configuration, and the received invoice of the predecessor, which its bank entry pays.
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table zav1 doklad icodod kcs
  2510001 27082440 500.00
expect table banka doklad sparovano spardoklad
  1 ano 2510001
