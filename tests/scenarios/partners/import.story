# Partners come from XML files of a watched folder; a file taken moves to the archive, a hostile one is refused.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 dic=CZ25063677 reliable=1
given cisicok kontakt="Jan Novák" ulice="Stará 1" hlavni=ano
setting cVrkIcoImp $TMP/in
setting cVrkIcoImpZ $TMP/archiv
given file $TMP/archiv/README
  archive
given file $TMP/in/alfa.xml
  <?xml version='1.0' encoding='UTF-8'?>
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka>
        <ico>25063677</ico><nazev>Alfa s.r.o.</nazev><dic>CZ99999999</dic><ulice></ulice><misto>Praha</misto>
        <Prijemce><kontakt>Sklad</kontakt><ulice>Krátká 2</ulice><psc>110 00</psc><misto>Praha 1</misto></Prijemce>
        <Bucet><banka>ČSOB</banka><ucet>19-2000145399/0800</ucet><iban>CZ6508000000192000145399</iban><bic>GIBACZPX</bic></Bucet>
      </Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
given file $TMP/in/MRVZAK1.xml
  <KOLTDATA agenda='Zakázky'/>
open CisIco
press "Import číselníku organizací"
expect message "Hotovo, firma Alfa s.r.o. byla zaktualizována."
expect table cisico nazev dic reliable misto prijemce prijemce2 ucet iban
  "Alfa s.r.o." CZ99999999 0 Praha Sklad "Krátká 2, 110 00 Praha 1" 19-2000145399/0800 CZ6508000000192000145399
expect table cisicok kontakt hlavni
  "Jan Novák" ne
  Sklad       ano
expect table cisicobu banka ucet hlavni
  ČSOB 19-2000145399/0800 ano
expect file $TMP/archiv/alfa.xml "Krátká 2"
expect file $TMP/in/MRVZAK1.xml "Zakázky"

# A file that asks for an outside entity is not read, and stays where it was.
given file $TMP/in/zly.xml
  <?xml version='1.0'?>
  <!DOCTYPE KOLTDATA [<!ENTITY tajne SYSTEM 'file:///etc/passwd'>]>
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky><Polozka><ico>11111111</ico><nazev>&tajne;</nazev></Polozka></Polozky></CisIco>
  </KOLTDATA>
press "Import číselníku organizací"
expect message "nemá správný formát!"
expect message "Není nic k importu."
expect table cisico ico=11111111 nazev
expect file $TMP/in/zly.xml "tajne"

# A new partner of a file whose other partner is being edited elsewhere: nothing of the file is written.
given file $TMP/in/zly.xml
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka><ico>45274649</ico><nazev>Nová a.s.</nazev></Polozka>
      <Polozka><ico>25063677</ico><nazev>Alfa přejmenovaná</nazev></Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
workstation 2
open CisIco
press "Oprava zápisu"
workstation 1
press "Import číselníku organizací"
expect message "Záznam v číselníku organizací právě někdo mění."
expect message "Operace se nezdařila! Soubor zly.xml není přijat."
expect message "Není nic k importu."
expect table cisico nazev
  "Alfa s.r.o."

# The e-shop gives its new customers as an archive of such files; unconfigured, it says so.
workstation 2
press "Obnovení původního stavu"
workstation 1
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
expect message "V konfiguraci není vyplněna adresa e-shopu."
given file $TMP/eshop/ICO_1.XML
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky><Polozka><ico>27082440</ico><nazev>Zákazník z webu</nazev></Polozka></Polozky></CisIco>
  </KOLTDATA>
serve cAdresaEshop zip $TMP/eshop/ICO_1.XML
secret eshop:$SERVER klic
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
expect message "Počet importovaných záznamů: 1 z 1"
expect table cisico ico=27082440 nazev eshop
  "Zákazník z webu" ano
expect request cAdresaEshop "/api/getDocuments?kind=IC&entity=zakaznik" "Bearer klic"

# An archive whose entry would land outside its folder writes nothing.
serve cAdresaEshop zip ../ICO_2.XML=$TMP/eshop/ICO_1.XML
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
expect message "nepřípustnou cestu"
# A name longer than the system allows for a file is only the entry's name: its copy is written under a name of the
# program's own, and the customer is read.
serve cAdresaEshop zip ICO_dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-dlouhe-jmeno-.XML=$TMP/eshop/ICO_1.XML
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
screenshot eshop-long-name
expect message "Počet importovaných záznamů: 1 z 1"
serve cAdresaEshop text "" 500
press "Import nových zákazníků z e-shopu"
answer "Přejete si importovat nové záznamy z e-shopu?" Ano
expect message "Chyba"

# Partners whom the card would refuse are left out of the file, and the user learns which.
given file $TMP/in/chyby.xml
  <KOLTDATA agenda='Číselník organizací'>
    <EXPORT_INFO><Agenda>Číselník organizací</Agenda><Typ_Exp>1</Typ_Exp></EXPORT_INFO>
    <CisIco><Polozky>
      <Polozka><ico>45274649</ico><nazev>Dobrá a.s.</nazev></Polozka>
      <Polozka><ico>45274648</ico><nazev>Překlep s.r.o.</nazev></Polozka>
      <Polozka><ico>111111111111111111111111111111111111111111111111111111111111111111111111111111111111</ico><nazev>Dlouhá s.r.o.</nazev></Polozka>
    </Polozky></CisIco>
  </KOLTDATA>
spoil file $TMP/in/zly.xml away
press "Import číselníku organizací"
screenshot partner-import-skipped
expect message "2. Překlep s.r.o.: IČO 45274648 je formálně chybné."
expect message "Hotovo, firma Dobrá a.s. byla založena."
expect table cisico ico=45274649 nazev
  "Dobrá a.s."
expect table cisico ico=45274648 nazev
