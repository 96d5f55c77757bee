# A new company loads its first partners from a file: the import is offered in an empty register.
setting cVrkIcoImp $TMP/in
setting cVrkIcoImpZ $TMP/archiv
given file $TMP/archiv/README
  archive
given file $TMP/in/firmy.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka>
        <ico>25063677</ico><nazev>Alfa s.r.o.</nazev><dic>CZ25063677</dic><ulice>Dlouhá 5</ulice><psc>612 00</psc>
        <misto>Brno</misto><stat></stat><kod2>CZ</kod2><druulice></druulice><drumisto></drumisto><drupsc></drupsc>
        <drutelefon></drutelefon><telefon></telefon><telefon3></telefon3><telefax></telefax><email></email>
        <internet></internet>
      </Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
open CisIco
expect list "IČO"
expect enabled "Import číselníku organizací"
screenshot partners-empty-import
press "Import číselníku organizací"
expect message "Alfa s.r.o."
expect table cisico ico nazev misto
  25063677 "Alfa s.r.o." Brno
