# The postings of exchange-rate differences come from the first record of their table alone. Here that record cannot
# be read: its document kind is written in UTF-8 in a table marked as one of code page 1250. It is left out and
# named, and no posting changes: the company keeps its own, neither the first record's sound accounts nor the
# second record's, which the predecessor never used for them. The rest of the company comes over.
setting cVrkKuVysZisDr INT
setting cVrkKuVysZisMd 311900
setting cVrkKuVysZisD 668900
setting cVrkKuPriZtrDr INT
setting cVrkKuPriZtrMd 563900
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/KURZROZD.DBF KurzRozd
  KuVysZisDr KuVysZisMd KuVysZisD KuPriZtrDr KuPriZtrMd KuPriZtrD
  KXX 311000 668000 KRZ 563000 321000
  KRY 311100 668100 KRY 563100 321100
# The mark of code page 1250, and "č" in UTF-8 in place of the X's.
spoil file $TMP/PEL/DATA/KURZROZD.DBF at 29 C8
spoil file $TMP/PEL/DATA/KURZROZD.DBF at 1642 C4 8D

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nZaúčtování kurzových rozdílů, záznam 1: KurzRozd, údaj kuvyszisdr: text je v kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí („Kč“).\n" "Zaúčtování kurzových rozdílů: první záznam nelze přečíst; nastavení zaúčtování kurzových rozdílů nebylo převzato, firma si ponechává své."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkKuVysZisDr INT
expect setting cVrkKuVysZisMd 311900
expect setting cVrkKuVysZisD 668900
expect setting cVrkKuPriZtrDr INT
expect setting cVrkKuPriZtrMd 563900
# The bank statement's entry comes over, paying the received invoice.
expect table banka doklad kcs sparovano spardoklad
  1 500.00 ano 2510001
