# The predecessor keeps a partner's name in 60 characters and a received invoice's subject in 60, where our cards keep
# 50 and 30: a record with a longer one is left out, named with the field, and the rest comes over. The bank entry that
# paid the invoice left out comes unpaired and is told.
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
  2510002 FP 23.11.2025 27082440 "Gama s.r.o." "Hřebíky" 100 0 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nČíselník organizací, IČO 45274649: Ico, údaj nazev: text „Velkoobchod se stave…ní technikou Morava“ má 55 znaků, pole jich pojme 50.\nEvidence přijatých faktur, doklad 2510001: Zav1, údaj predmet: text „Dodávka řeziva a hob…aných prken na krov“ má 42 znaků, pole jich pojme 30.\n" "Bankovní výpisy, doklad 1: platil doklad 2510001, který nebyl převzat; spárování bylo zrušeno. Spárujte jej znovu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting cVrkPelmarLantra PELMARS
expect table cisico ico
  27082440
expect table zav1 doklad predmet
  2510002 Hřebíky
expect table poh1 doklad
  25100001
expect table banka doklad sparovano spardoklad
  1 ne ""
expect table bankar sparovano spardoklad
  ne ""
