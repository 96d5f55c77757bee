# The invoices that the builders make carry the customer's address as a typed one does, in the print's customer box
# and in the ISDOC file: the final invoice of an advance invoice, the collective invoice of delivery notes and the
# invoice of a job. A final invoice's print names what it deducts.
include ../final-invoices/paid-advance.steps
change cisico ico=25063677 set ulice="Husitská 5" psc="130 00" misto="Praha 3"
setting nVrkCert 2
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
expect table poh1 doklad typfa i_ulice i_psc i_misto
  26100001 18 "Husitská 5" "130 00" "Praha 3"
# Its print names the customer's address, the advance invoice and the tax document of the payment it deducts.
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/konecna"
press "OK"
expect file "$TMP/konecna.pdf" "Husitská 5" "130 00 Praha 3" "Zálohová faktura 26200001" "Daňový doklad k přijaté platbě ZD1 ze dne 10.03.2026: 12 100,00 CZK"
press "Export faktury do XML tvaru."
press "OK"
file "$TMP/konecna.ISDOC"
expect message "Export dokončen."
expect file "$TMP/konecna.ISDOC" "<ID>25063677</ID>" "<BuildingNumber>5</BuildingNumber>" "<CityName>Praha 3</CityName>" "<PostalZone>13000</PostalZone>"

# The collective invoice of a delivery note.
open Fak1
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026
given sklpohr pv=V typ=0 nazevz="Příručka" pocetpj=1 kcrad=500 dan=12 sklad=1
press "Nová faktura"
choose "sběrná faktura"
press "OK"
press "OK"
press "OK"
press "Uložení zápisu"
expect table poh1 doklad i_ulice i_psc i_misto
  26100001 "Husitská 5" "130 00" "Praha 3"
  26100002 "Husitská 5" "130 00" "Praha 3"

# The invoice of a job.
given zak1 zakazka=Z1 popis="Rekonstrukce" ico=25063677 zakaznik="Alfa s.r.o." datum=01.03.2026 vykony=500 celkem=500 zus=500
press "Nová faktura"
choose "dle zakázky"
press "OK"
press "OK"
press "Uložení zápisu"
expect table poh1 doklad i_ulice i_psc i_misto
  26100001 "Husitská 5" "130 00" "Praha 3"
  26100002 "Husitská 5" "130 00" "Praha 3"
  26100003 "Husitská 5" "130 00" "Praha 3"
# Its print and its ISDOC file name the address too.
press "Tisk"
answer "Přesto fakturu tisknout?" Ano
choose "PDF"
type "Soubor" "$TMP/zakazka"
press "OK"
expect file "$TMP/zakazka.pdf" "Alfa s.r.o." "Husitská 5" "130 00 Praha 3" "IČO 25063677"
press "Export faktury do XML tvaru."
press "OK"
file "$TMP/zakazka.ISDOC"
expect message "Export dokončen."
expect file "$TMP/zakazka.ISDOC" "<ID>25063677</ID>" "<BuildingNumber>5</BuildingNumber>" "<CityName>Praha 3</CityName>" "<PostalZone>13000</PostalZone>"
