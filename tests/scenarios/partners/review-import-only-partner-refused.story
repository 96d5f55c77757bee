# A file whose only partner is left out, for a mark that turns the direction of writing in his name, takes nothing:
# the run ends with "Není nic k importu.", as for a file whose partners all lack a name, and not with the words of a
# run that imported. The partner's card and contacts stay as they were.
given cisico ico=25063677 nazev="Alfa s.r.o." misto=Olomouc
given cisicok kontakt=Sklad misto=Olomouc hlavni=ano
setting cVrkIcoImp $TMP/in
setting cVrkIcoImpZ $TMP/archiv
given file $TMP/archiv/README
  archive
given file $TMP/in/jeden.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka><ico>25063677</ico><nazev>Alfa&#8238; s.r.o.</nazev><misto>Brno</misto><Prijemce><kontakt>Sklad</kontakt><misto>Brno</misto></Prijemce></Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
open CisIco
press "Import číselníku organizací"
expect message "Ze souboru jeden.xml nebyly načteny tyto záznamy:\n1. Alfa s.r.o.: Organizace 25063677, údaj nazev: text obsahuje znak s kódem 8238, který mění směr písma."
expect message "Není nic k importu."
expect table cisico ico nazev misto
  25063677 "Alfa s.r.o." Olomouc
expect table cisicok kontakt misto hlavni
  Sklad Olomouc ano
