# The first record of the exchange-rate postings cannot be read (its document kind holds a line break), and the
# company keeps its own postings. The line that says so must be seen at once, in the box of the closing list above its
# button "Ukázat podrobnosti", as the lines of the configuration and of the tax office are. The postings are read
# after the partners, the chart and the journal, and here eleven partners cannot be read for a line break in their
# names: their lines must not push the postings' line behind the button.
setting cVrkKuVysZisDr INT
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  27082440 "Gama s.r.o." CZ27082440
  10000001 "Firma\n01" ""
  10000002 "Firma\n02" ""
  10000003 "Firma\n03" ""
  10000004 "Firma\n04" ""
  10000005 "Firma\n05" ""
  10000006 "Firma\n06" ""
  10000007 "Firma\n07" ""
  10000008 "Firma\n08" ""
  10000009 "Firma\n09" ""
  10000010 "Firma\n10" ""
  10000011 "Firma\n11" ""
given predecessor-file $TMP/PEL/DATA/KURZROZD.DBF KurzRozd
  KuVysZisDr KuVysZisMd KuVysZisD KuPriZtrDr KuPriZtrMd KuPriZtrD
  "K\nZ" 311000 668000 KRZ 563000 321000

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review6-exchange-postings-kept-in-sight
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nZaúčtování kurzových rozdílů, záznam 1: KurzRozd, údaj kuvyszisdr: text obsahuje řídicí znak s kódem 10.\nZaúčtování kurzových rozdílů: první záznam nelze přečíst; nastavení zaúčtování kurzových rozdílů nebylo převzato, firma si ponechává své.\n" "Číselník organizací, IČO 10000011: Ico, údaj nazev: text obsahuje řídicí znak s kódem 10."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkKuVysZisDr INT
expect table cisico ico
  45274649
  27082440
