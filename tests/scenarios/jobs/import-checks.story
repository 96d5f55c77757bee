# Jobs that come by a transfer package or in an XML file pass the checks of a typed job: its kind, its number, and
# a customer, cost centre and employee that the company lists. One refused job keeps the whole package or file out,
# and the message names it and what is wrong.
date 10.03.2026
setting cVrkZakImp $TMP/xml/
setting cVrkZakImpZ $TMP/prijate/
given file $TMP/prijate/obsah.txt
  Přijaté zakázky
given cisdokl druh=ZAK skupina=KA nazev="Zakázky"
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=S1 nazev="Dílna"
given perzon oscislo=101 prijmeni=Novák jmeno=Jan
given zak1 zakazka=Z1 druh=ZAK popis="Stará" datum=01.02.2026
given table-file $TMP/spatny/zak1.DBF zak1
  id zakazka druh popis datum ico zakaznik stred oscislo
  1 Z2 ZAK "Montáž regálů" 02.03.2026 25063677 "Alfa s.r.o." S1 101
  2 Z3 ZAK "Oprava střechy" 03.03.2026 12345678 "" S9 999
  3 Z4 "" "Bez druhu" 04.03.2026 "" "" "" ""
  4 Z6 XYZ "Cizí druh" 05.03.2026 "" "" "" ""
open Zak1
press "Přihrání ze souboru"
file $TMP/spatny
answer "Přejete si provést import souborů?" Ano
screenshot job-package-refused
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nZakázka Z3: Firma nebyla nalezena v Číselníku organizací! Středisko nebylo nalezeno v Seznamu středisek! Pracovník nebyl nalezen v Osobní evidenci!\nZakázka Z4: Druh musí být vyplněn!\nZakázka Z6: Druh: kód XYZ nebyl nalezen."
expect message "Import souborů nebyl úspěšný."
expect table zak1 zakazka
  Z1

# Two incoming jobs of one number would both be stored, which the window never allows.
given table-file $TMP/dvakrat/zak1.DBF zak1
  id zakazka druh popis datum
  1 Z5 ZAK "První" 05.03.2026
  2 Z5 ZAK "Druhá" 06.03.2026
press "Přihrání ze souboru"
file $TMP/dvakrat
answer "Přejete si provést import souborů?" Ano
expect message "Zakázka Z5: Tato zakázka již byla zapsána!"
expect message "Import souborů nebyl úspěšný."
expect table zak1 zakazka
  Z1

# A package whose jobs pass lands whole.
given table-file $TMP/dobry/zak1.DBF zak1
  id zakazka druh popis datum ico zakaznik stred oscislo
  1 Z2 ZAK "Montáž regálů" 02.03.2026 25063677 "Alfa s.r.o." S1 101
  2 Z4 ZAK "Údržba" 04.03.2026 "" "" "" ""
press "Přihrání ze souboru"
file $TMP/dobry
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zak1 zakazka popis ico stred oscislo
  Z1 Stará "" "" ""
  Z2 "Montáž regálů" 25063677 S1 101
  Z4 Údržba "" "" ""

# An XML file with one job that the window would refuse is not taken, none of its jobs is stored, and it stays in
# the incoming folder; as after a job held elsewhere, the run ends with its closing words.
given file $TMP/xml/spatny.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky>
    <Polozka><Zakazka>Z10</Zakazka><druh>ZAK</druh><popis>Nová hala</popis><ico>25063677</ico></Polozka>
    <Polozka><Zakazka>Z11</Zakazka><druh>ZAK</druh><popis>Oprava plotu</popis><ico>12345678</ico><zakaznik></zakaznik></Polozka>
   </Polozky></ZAK1>
  </KOLTDATA>
press "Import zakázek"
screenshot job-xml-refused
expect message "Zakázka Z11: Firma nebyla nalezena v Číselníku organizací!"
expect message "Operace se nezdařila! Soubor spatny.xml není přijat."
expect message "Hotovo, import souborů byl dokončen."
expect table zak1 zakazka
  Z1
  Z2
  Z4
expect file $TMP/xml/spatny.xml "Oprava plotu"

# Mended, the file is taken and moved to the processed ones.
given file $TMP/xml/spatny.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky>
    <Polozka><Zakazka>Z10</Zakazka><druh>ZAK</druh><popis>Nová hala</popis><ico>25063677</ico></Polozka>
    <Polozka><Zakazka>Z11</Zakazka><druh>ZAK</druh><popis>Oprava plotu</popis><stred>S1</stred></Polozka>
   </Polozky></ZAK1>
  </KOLTDATA>
press "Import zakázek"
expect message "Hotovo, import souborů byl dokončen."
expect table zak1 zakazka popis ico stred
  Z1 Stará "" ""
  Z2 "Montáž regálů" 25063677 S1
  Z4 Údržba "" ""
  Z10 "Nová hala" 25063677 ""
  Z11 "Oprava plotu" "" S1
expect file $TMP/prijate/spatny.xml "Oprava plotu"

# A typed job meets the same checks at its save.
press "Nová zakázka"
type "Druh" XYZ
key Escape
type "Středisko" S9
key Escape
press "Uložení zápisu"
expect message "Druh: kód XYZ nebyl nalezen."
expect message "Číslo zakázky musí být vyplněno!"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
press "Obnovení původního stavu"
