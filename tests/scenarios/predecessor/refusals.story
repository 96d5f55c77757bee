# The import refuses a configuration table that it cannot take over before it changes anything: the settings, the
# kind of the last source and the start date stay as they were, and no closing message claims that data were read.
include pelmar-company.steps
setting cVrkFirma "Původní firma s.r.o."
setting dVrkZahaj 1.1.2026

# The last four versions leave the name of the table to their importer, which wants the word CONFIG in it.
given predecessor-file $TMP/PEL/DATA.DBF CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 924 STATUS
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/DATA.DBF
choose "PELMAR 9.24"
press OK
expect message "Konfigurační soubor neodpovídá požadovanému formátu. Načtení nebude provedeno."
expect setting cVrkConfigZdroje $TMP/PEL/DATA.DBF
expect setting nVrkFormatZdroje 9
expect setting cVrkPelmarLantra ""
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/NIKDE/CONFIG.DBF
press OK
expect message "Konfigurační soubor nebyl nalezen. Načtení nebude provedeno."
expect setting cVrkPelmarLantra ""

# Data of another version are refused with the version that was chosen; a longer version text that begins with the
# right one passes.
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.23"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.23 ?" Ano
expect message "Předložená data neodpovídají programu LANTRA 9.23."
given predecessor-file $TMP/STARA/CONFIG.DBF CONFIG without ver_data
  Firma Status
  "Dřevo Vrba s.r.o." STATUS
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/STARA/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Předložená data neodpovídají programu PELMAR 9.24."

# Pelmar does not take a non-profit organisation over; Lantra does.
change predecessor-file $TMP/PEL/CONFIG.DBF
  TypOrg
  sd
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Předložená data jsou data nevýdělečné organizace, tato verze je nepřebírá."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting dVrkZahaj 1.1.2026
expect setting cVrkPelmarLantra ""
expect table poh1 doklad
open prevod
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Cenová skupina nemůže být prázdná! Firem bez ní"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting dVrkZahaj 10.3.2026
expect setting cVrkPelmarLantra LANTRA

# The predecessor's tables are found by their bare names in the folders that the configuration names, whatever the
# letter case of the files and of the folders; the word in a folder's name is no part of a table's name.
given predecessor-file $TMP/myconfig/config.dbf CONFIG
  Firma ver_data Status Rok Obdobi
  "Vrba Lhota s.r.o." 922 Status 2025 11
given predecessor-file $TMP/myconfig/b_config.dbf B_CONFIG
  ZemePuvodu BankUct
  "Česká republika" B
given predecessor-file $TMP/myconfig/status.dbf STATUS
  Cesta
  ""
  data\
given predecessor-file $TMP/myconfig/data/doklady.dbf Doklady
  Klic Skupina Nazev
  FV1 FV "Vydané faktury"
given predecessor-file $TMP/myconfig/data/poh1.dbf Poh1
  Doklad Druh Datum Icoodb Nazodb Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22
  25100099 FV1 15.11.2025 "" "Pan Novák" 121 0 100 21 100 21
given predecessor-file $TMP/myconfig/data/faktur.dbf Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100099 "Lať" 1 100 100 21
# A path longer than the fifty characters that the path box takes when typed is chosen by the button beside it.
open prevod
press "Vyhledání konfiguračního souboru zdrojových dat (Config.dbf, Vrk_data.dbf)."
file $TMP/myconfig/config.dbf
choose "PELMAR 9.22"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.22 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Vrba Lhota s.r.o."
expect setting cVrkZemePuvodu "Česká republika"
expect setting cVrkObdPoh 11
expect table poh1 doklad kcs
  25100099 121.00

# A status table named with a folder is not looked for outside the configuration's own folder.
given predecessor-file $TMP/jinde/config.dbf CONFIG
  Firma ver_data Status
  "Cizí firma s.r.o." 922 ..\myconfig\status
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/jinde/config.dbf
choose "PELMAR 9.22"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.22 ?" Ano
expect message "Stavový soubor firmy ..\myconfig\status nebyl nalezen vedle konfiguračního souboru. Načtení nebude provedeno."
expect setting cVrkFirma "Vrba Lhota s.r.o."
expect table poh1 doklad
  25100099
