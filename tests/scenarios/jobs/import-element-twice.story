# A job of a file that gives one of its fields twice, the job's number too, is not read as either of them: the file
# is refused naming the job and the field, nothing of it is stored, and it stays in the incoming folder. The same
# file with the field once goes in.
setting lVrkZakNotDruh ano
setting cVrkZakImp $TMP/prijem/
setting cVrkZakImpZ $TMP/hotovo/
given file $TMP/hotovo/obsah.txt
  Zpracované zakázky
given file $TMP/prijem/a.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z5</Zakazka><Zakazka>Z6</Zakazka><popis>Střecha</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
given file $TMP/prijem/b.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z7</Zakazka><popis>Dílna</popis><popis>Sklad</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
given file $TMP/prijem/c.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z8</Zakazka><popis>Garáž</popis><cestovne>100</cestovne><cestovne>900</cestovne></Polozka></Polozky></ZAK1>
  </KOLTDATA>
open Zak1
press "Import zakázek"
expect message a.xml Zakazka dvakrát
expect message "Operace se nezdařila! Soubor a.xml není přijat."
expect message b.xml Z7 popis dvakrát
expect message "Operace se nezdařila! Soubor b.xml není přijat."
expect message c.xml Z8 cestovne dvakrát
expect message "Operace se nezdařila! Soubor c.xml není přijat."
expect table zak1 zakazka
expect file $TMP/prijem/a.xml Z5 Z6
expect file $TMP/prijem/b.xml Dílna Sklad
expect file $TMP/prijem/c.xml 100 900

given file $TMP/prijem/b.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z7</Zakazka><popis>Dílna</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
spoil file $TMP/prijem/a.xml away
spoil file $TMP/prijem/c.xml away
press "Import zakázek"
expect message "Hotovo, zakázka Z7 byla založena."
expect table zak1 zakazka popis
  Z7 Dílna
