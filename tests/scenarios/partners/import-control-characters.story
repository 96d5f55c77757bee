# Imported data are stored as they were read, or refused, never changed: a partner of an XML file whose name or address
# holds a line break, a tab or another control character is left out with the reason, naming the field, as one whose
# value the card cannot keep; nothing of him is stored, a card there already stays as it was, and the file's other
# partners are taken.
given cisico ico=25063677 nazev="Alfa s.r.o." misto=Olomouc
setting cVrkIcoImp $TMP/in
setting cVrkIcoImpZ $TMP/archiv
given file $TMP/archiv/README
  archive
given file $TMP/in/partneri.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka><ico>45274649</ico><nazev>Beta&#10;a.s.</nazev><misto>Praha</misto></Polozka>
      <Polozka><ico>27082440</ico><nazev>Gama s.r.o.</nazev><ulice>Krátká&#9;3</ulice><misto>Brno</misto></Polozka>
      <Polozka><ico>25063677</ico><nazev>Alfa s.r.o.</nazev><misto>Olo&#13;mouc</misto></Polozka>
      <Polozka><ico>26185610</ico><nazev>Delta s.r.o.</nazev><ulice>Dlouhá 12</ulice><misto>Kolín</misto></Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
open CisIco
press "Import číselníku organizací"
expect message "Ze souboru partneri.xml nebyly načteny tyto záznamy:" "Organizace 45274649, údaj nazev: text obsahuje řídicí znak s kódem 10." "2. Gama s.r.o.: Organizace 27082440, údaj ulice: text obsahuje řídicí znak s kódem 9." "3. Alfa s.r.o.: Organizace 25063677, údaj misto: text obsahuje řídicí znak s kódem 13."
expect message "Hotovo, import souborů byl dokončen."
expect table cisico ico nazev ulice misto
  25063677 "Alfa s.r.o." ""          Olomouc
  26185610 "Delta s.r.o." "Dlouhá 12" Kolín
expect file $TMP/archiv/partneri.xml "Delta s.r.o."
