# The predecessor's set-offs, tax advances and records of self-assessed VAT come over beside the invoices; the
# registers that Kolt does not keep are named at the end with the count of their records, which stay behind.
include pelmar-company.steps
# A set-off is of a kind of set-offs.
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT IN "Interní doklady" "" ""
  ZAP ZP "Zápočty pohledávek" "" ""
given predecessor-file $TMP/PEL/DATA/ZAPOC1.DBF Zapoc1
  Doklad Druh Datum Pv Ico Organ Kcs Mena Kurz Castka Kniha Variabil Predmet
  ZAP1 ZAP 05.12.2025 P 45274649 "Beta a.s." 300 CZK 1 300 7 25100001 "Zápočet pohledávky"
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpKc
  DZ1 FV1 01.10.2025 P 45274649 "Beta a.s." 2510 1000 210 1210 01.10.2025 15.10.2025 0
given predecessor-file $TMP/PEL/DATA/ODNA.DBF Odna
  Doklad Druh Datum Pv IcoOdb NazOdb Predmet DatOdvod DatNarok ZaloZak22 ZaloDan22 ZaloKc
  OD1 INT 15.11.2025 X 27082440 "Gama s.r.o." "Služby z EU" 15.11.2025 15.11.2025 1000 210 210
given predecessor-file $TMP/PEL/DATA/VRATKY.DBF Vratky
  Doklad Datum VracDph SkuVraDph
  1 10.11.2025 500 0
  2 11.11.2025 300 300

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The refunded VAT comes as history, each refund marked refunded where all of it came back.
expect table vratky doklad vracdph skuvradph vraceno stara
  1 500.00   0.00 ne  ano
  2 300.00 300.00 ano ano
expect table zapoc1 doklad ico kcs sparovano spardoklad
  ZAP1 45274649 300.00 ano 25100001
expect table danzal doklad ico kdo kcs mena castka cerpano
  DZ1 45274649 "Beta a.s." 1210.00 CZK 1210.00 ne
expect table dph_odna doklad kdo castka castka_dan mena zaklad2c
  OD1 "Gama s.r.o." 1000.00 210.00 CZK 1000.00
