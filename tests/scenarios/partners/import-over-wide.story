# A partner of an XML file whose name is longer than the card keeps, or whose recipient's name is longer than the
# contact's, is left out with the reason, naming the field: nothing of him is stored, and the file's other partners
# are taken.
given cisico ico=25063677 nazev="Alfa s.r.o."
setting cVrkIcoImp $TMP/in
setting cVrkIcoImpZ $TMP/archiv
given file $TMP/archiv/README
  archive
given file $TMP/in/partneri.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka><ico>45274649</ico><nazev>Velkoobchod se stavebninami, zahradní technikou a nářadím Morava</nazev><misto>Praha</misto></Polozka>
      <Polozka><ico>26185610</ico><nazev>Gama s.r.o.</nazev><misto>Kolín</misto>
        <Prijemce><kontakt>Oddělení zásobování a skladového hospodářství</kontakt><misto>Kolín</misto></Prijemce></Polozka>
      <Polozka><ico>25063677</ico><nazev>Alfa s.r.o.</nazev><misto>Olomouc</misto></Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
open CisIco
press "Import číselníku organizací"
expect message partneri.xml "1. Velkoobchod" nazev "2. Gama" kontakt
expect message "Hotovo, import souborů byl dokončen."
expect table cisico ico nazev misto
  25063677 "Alfa s.r.o." Olomouc
expect table cisicok kontakt
expect file $TMP/archiv/partneri.xml "Gama s.r.o."
