# The predecessor keeps a partner's name in 60 characters and a received invoice's subject in 60, where our cards keep
# 50 and 30: a longer one is refused, naming the record and the field, and the company stays as it was.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Velkoobchod se stavebninami a zahradní technikou Morava" CZ45274649
  27082440 "Gama s.r.o." CZ27082440
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Icodod Nazdod Predmet Kcs ZaplKcs Denik
  2510001 FP 22.11.2025 27082440 "Gama s.r.o." "Dodávka řeziva a hoblovaných prken na krov" 500 500 4

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Data nebyla načtena, firma zůstala beze změny." "Číselník organizací, IČO 45274649" nazev "Evidence přijatých faktur, doklad 2510001" predmet
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkPelmarLantra ""
expect table cisico ico
  25063677
expect table zav1 doklad
expect table poh1 doklad
  26100001
