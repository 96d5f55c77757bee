# Which files the job import takes: with no incoming folder set, the one the user chooses, whose folder then becomes
# the incoming one; files of other exchanges, files that are not XML, malformed files and files of another export
# type are never imported, and a file whose name the processed folder has already stays unless the user says so.
date 10.03.2026
setting lVrkZakNotDruh ano
setting cVrkZakImpZ $TMP/prijate/
given file $TMP/prijate/typ3.xml
  starší
given file $TMP/jinde/MRVODB1.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z7</Zakazka></Polozka></Polozky></ZAK1>
  </KOLTDATA>
given file $TMP/jinde/typ2.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>2</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z8</Zakazka></Polozka></Polozky></ZAK1>
  </KOLTDATA>
given file $TMP/jinde/spatny.xml
  <KOLTDATA AGENDA='Evidence faktur'><x/></KOLTDATA>
given file $TMP/jinde/poznamka.txt
  Zakázky
open Zak1
press "Import zakázek"
key Escape
expect message "Není nic k importu."
expect setting cVrkZakImp ""

# A chosen file that is not XML is refused, and its folder becomes the incoming one all the same.
press "Import zakázek"
file $TMP/jinde/poznamka.txt
screenshot job-xml-not-xml
expect message "Soubor $TMP/jinde/poznamka.txt nemá správný formát!"
expect message "Není nic k importu."
expect setting cVrkZakImp $TMP/jinde/

# The whole folder now: only the malformed file is told of.
press "Import zakázek"
expect message "XML soubor $TMP/jinde/spatny.xml nemá správný formát!"
expect message "Není nic k importu."
expect table zak1 zakazka
expect file $TMP/jinde/typ2.xml "Z8"
expect file $TMP/jinde/MRVODB1.xml "Z7"

# The processed folder has a file of this name: declined, the file stays and its job is stored all the same.
given file $TMP/jinde/typ3.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z9</Zakazka><popis>Dílna</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
spoil file $TMP/jinde/spatny.xml away
press "Import zakázek"
expect message "Hotovo, zakázka Z9 byla založena."
answer "již existuje! Chcete jej přepsat?" Enter
expect table zak1 zakazka popis
  Z9 Dílna
expect file $TMP/jinde/typ3.xml "Dílna"
expect file $TMP/prijate/typ3.xml "starší"

# Told to, it replaces the older one.
press "Import zakázek"
expect message "Hotovo, zakázka Z9 byla zaktualizována."
answer "již existuje! Chcete jej přepsat?" Ano
expect file $TMP/prijate/typ3.xml "Dílna"
press "Import zakázek"
expect message "Není nic k importu."

# Processed files kept in the incoming folder stay there: the file is not offered to be replaced by itself.
setting cVrkZakImpZ $TMP/jinde/
given file $TMP/jinde/typ3.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z9</Zakazka><popis>Sklad</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
press "Import zakázek"
expect message "Hotovo, zakázka Z9 byla zaktualizována."
expect file $TMP/jinde/typ3.xml "Sklad"
expect table zak1 zakazka popis
  Z9 Sklad

# One file at a time: the user chooses it even where the incoming folder has more, and the folder stays as set.
setting lVrkZakImpJeden ano
given file $TMP/jinde/jeden.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z15</Zakazka><popis>Jediný</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
press "Import zakázek"
file $TMP/jinde/jeden.xml
expect message "Hotovo, zakázka Z15 byla založena."
expect setting cVrkZakImp $TMP/jinde/
expect table zak1 zakazka popis
  Z9 Sklad
  Z15 Jediný

# The whole folder again: each file of one job says so itself, and no closing words follow.
setting lVrkZakImpJeden ne
press "Import zakázek"
expect message "Hotovo, zakázka Z15 byla zaktualizována."
expect message "Hotovo, zakázka Z9 byla zaktualizována."
