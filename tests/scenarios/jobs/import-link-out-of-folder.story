# A link in the incoming folder of job files to a file outside it is passed over, and the user is told so: the job of
# the file outside is not founded, and the link stays where it is. The folder's own file goes in.
setting lVrkZakNotDruh ano
setting cVrkZakImp $TMP/prijem/
setting cVrkZakImpZ $TMP/hotovo/
given file $TMP/hotovo/obsah.txt
  Zpracované zakázky
given file $TMP/venku/z.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z5</Zakazka><popis>Cizí</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
given link $TMP/prijem/a.xml ../venku/z.xml
given file $TMP/prijem/b.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA AGENDA='Evidence zakázek'>
   <EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
   <ZAK1><Polozky><Polozka><Zakazka>Z6</Zakazka><popis>Dílna</popis></Polozka></Polozky></ZAK1>
  </KOLTDATA>
open Zak1
press "Import zakázek"
expect message "Soubor a.xml je odkaz na soubor" "mimo složku importu" "přeskočil"
expect message "Hotovo, zakázka Z6 byla založena."
expect table zak1 zakazka popis
  Z6 Dílna
