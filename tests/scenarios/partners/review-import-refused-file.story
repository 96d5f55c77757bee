# A partner file is taken whole or not at all: a partner whose name is longer than the card keeps refuses the file,
# naming him and the field, the other partner of the file is not changed either, and the file stays in the watched
# folder to be read again once it is mended.
given cisico ico=25063677 nazev="Alfa s.r.o." misto=Brno
setting cVrkIcoImp $TMP/in
setting cVrkIcoImpZ $TMP/archiv
given file $TMP/archiv/README
  archive
given file $TMP/in/partneri.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka><ico>25063677</ico><nazev>Alfa s.r.o.</nazev><misto>Olomouc</misto></Polozka>
      <Polozka><ico>45274649</ico><nazev>Velkoobchod se stavebninami, zahradní technikou a nářadím Morava</nazev><misto>Praha</misto></Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
open CisIco
press "Import číselníku organizací"
expect message "2. Velkoobchod" nazev
expect message "Operace se nezdařila! Soubor partneri.xml není přijat."
expect message "Není nic k importu."
expect table cisico ico nazev misto
  25063677 "Alfa s.r.o." Brno
expect file $TMP/in/partneri.xml Velkoobchod
