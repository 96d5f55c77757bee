# Jobs come from the files of the incoming folder: a new job and an update of an existing one, each file stored
# whole and then moved to the processed ones; a file whose job another workstation edits is refused whole and stays.
date 10.03.2026
setting lVrkZakNotDruh ano
setting cVrkZakImp $TMP/zakazky/
setting cVrkZakImpZ $TMP/prijate/
given file $TMP/prijate/obsah.txt
  Přijaté zakázky
given zak1 zakazka=Z1 popis="Stará" datum=01.02.2026
given file $TMP/zakazky/nova.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky>
    <Polozka><Zakazka> Z10 </Zakazka><popis>Montáž regálů</popis><termin>2026-04-30</termin><cestovne>1250.50</cestovne><neznamy>x</neznamy></Polozka>
   </Polozky></ZAK1>
  </KOLTDATA>
open Zak1
press "Import zakázek"
expect message "Hotovo, zakázka Z10 byla založena."
expect table zak1 zakazka popis termin cestovne celkem
  Z1 Stará "" 0.00 0.00
  Z10 "Montáž regálů" 30.04.2026 1250.50 1251.00
expect file $TMP/prijate/nova.xml "Montáž regálů"

# Another workstation edits Z1: none of the file's jobs is stored, and the file stays to be offered again. The run
# still ends with its closing words, which speak of the last file of several jobs, taken or not.
given file $TMP/zakazky/dve.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky>
    <Polozka><Zakazka>Z11</Zakazka><popis>Nová</popis></Polozka>
    <Polozka><Zakazka>Z1</Zakazka><popis>Změněná</popis></Polozka>
   </Polozky></ZAK1>
  </KOLTDATA>
workstation 2
open Zak1
row 1
press "Oprava zakázky"
workstation 1
press "Import zakázek"
expect message "Záznam v evidenci zakázek právě někdo mění."
expect message "Operace se nezdařila! Soubor dve.xml není přijat."
expect message "Hotovo, import souborů byl dokončen."
expect table zak1 zakazka popis
  Z1 Stará
  Z10 "Montáž regálů"
expect file $TMP/zakazky/dve.xml "Změněná"
workstation 2
press "Obnovení původního stavu"
workstation 1
press "Import zakázek"
expect message "Hotovo, import souborů byl dokončen."
expect table zak1 zakazka popis
  Z1 Změněná
  Z10 "Montáž regálů"
  Z11 Nová

# An item without a number still counts for its place: the file's one job is the second item, so the import ends with
# the closing words rather than those of a single job.
given file $TMP/zakazky/mezera.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky>
    <Polozka><popis>Bez čísla</popis></Polozka>
    <Polozka><Zakazka>Z12</Zakazka><popis>Druhá položka</popis></Polozka>
   </Polozky></ZAK1>
  </KOLTDATA>
press "Import zakázek"
screenshot job-xml-second-item
expect message "Hotovo, import souborů byl dokončen."
expect table zak1 zakazka popis
  Z1 Změněná
  Z10 "Montáž regálů"
  Z11 Nová
  Z12 "Druhá položka"

# A user who may only read the jobs imports none.
user Čtenář 30
open Zak1
expect disabled "Import zakázek"
