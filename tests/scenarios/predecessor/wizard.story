# The wizard offers the two predecessor products in five versions each, remembers the chosen path and version, and
# lets the clean flag go free where the product allows it.
open prevod
expect window "Načtení dat"
screenshot predecessor-wizard-start
expect shown "Zadejte cestu ke zdrojovým datům:" "Zdrojová data jsou ve formátu:"
expect "Zadejte cestu ke zdrojovým datům:" ""
# The second option, Lantra 9.20, is chosen at first: a Lantra company in full bookkeeping is always cleaned.
expect "LANTRA 9.20" ano
expect "vyčistit soubory jako při roční závěrce" ano
expect disabled "vyčistit soubory jako při roční závěrce"
choose "PELMAR 9.20"
expect enabled "vyčistit soubory jako při roční závěrce"
expect "vyčistit soubory jako při roční závěrce" ano
untick "vyčistit soubory jako při roční závěrce"
choose "PELMAR 9.21"
choose "PELMAR 9.22"
choose "PELMAR 9.23"
choose "PELMAR 9.24"
expect "vyčistit soubory jako při roční závěrce" ne
choose "LANTRA 9.21"
choose "LANTRA 9.22"
choose "LANTRA 9.23"
choose "LANTRA 9.24"
expect "vyčistit soubory jako při roční závěrce" ano
expect disabled "vyčistit soubory jako při roční závěrce"
screenshot predecessor-wizard

# The button beside the path looks the configuration table up.
given predecessor-file $TMP/PEL/config.dbf CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 921 STATUS
press "Vyhledání konfiguračního souboru zdrojových dat (Config.dbf, Vrk_data.dbf)."
file $TMP/PEL/config.dbf
expect "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/config.dbf

# Cancel stores nothing.
press Storno
expect setting cVrkConfigZdroje ""
expect setting nVrkFormatZdroje 2

# A table of another name is refused by the first six options, with the wizard left open and the choice stored; a file
# named in lower case passes.
given predecessor-file $TMP/PEL/DATA.DBF CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 922 STATUS
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/DATA.DBF
choose "PELMAR 9.22"
press OK
expect message "Zdrojová data nebyla nalezena nebo neodpovídají požadovanému formátu. Načtení nebude provedeno."
expect window "Načtení dat"
screenshot predecessor-wizard-refused-path
expect setting cVrkConfigZdroje $TMP/PEL/DATA.DBF
expect setting nVrkFormatZdroje 5
type "Zadejte cestu ke zdrojovým datům:" ""
press OK
expect message "Zdrojová data nebyla nalezena nebo neodpovídají požadovanému formátu."
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/config.dbf
choose "PELMAR 9.21"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.21 ?" Ne
# Declined, nothing was taken over: the kind of the last source is not recorded.
expect setting cVrkPelmarLantra ""
expect setting nVrkFormatZdroje 3

# The path of a file chosen by the button beside the path box is kept whole, beyond the fifty characters that the box
# takes from the keyboard.
open prevod
given predecessor-file $TMP/Předchůdce-s-dlouhým-jménem-složky/a-ještě-jedna-složka/config.dbf CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 921 STATUS
press "Vyhledání konfiguračního souboru zdrojových dat (Config.dbf, Vrk_data.dbf)."
file $TMP/Předchůdce-s-dlouhým-jménem-složky/a-ještě-jedna-složka/config.dbf
expect "Zadejte cestu ke zdrojovým datům:" $TMP/Předchůdce-s-dlouhým-jménem-složky/a-ještě-jedna-složka/config.dbf
screenshot predecessor-wizard-long-path
press Storno

# Enter on an option runs OK, and so do two quick clicks on it.
open prevod
choose "PELMAR 9.21"
write "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/config.dbf
key Tab
key Tab
key Return
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.21 ?" Ne
expect setting nVrkFormatZdroje 3
open prevod
double-click "PELMAR 9.22"
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.22 ?" Ne
expect setting nVrkFormatZdroje 5
setting nVrkFormatZdroje 3

# The next time the wizard shows what was chosen last.
open prevod
expect "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/config.dbf
expect "PELMAR 9.21" ano
expect "vyčistit soubory jako při roční závěrce" ne
expect enabled "vyčistit soubory jako při roční závěrce"
press Storno

# Without a stored version no option is chosen: OK refuses only an empty path, reads nothing and closes.
setting nVrkFormatZdroje 0
open prevod
expect "PELMAR 9.20" ne
expect "LANTRA 9.20" ne
type "Zadejte cestu ke zdrojovým datům:" ""
press OK
expect message "Zdrojová data nebyla nalezena nebo neodpovídají požadovanému formátu."
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/DATA.DBF
press OK
expect window ""
expect setting cVrkConfigZdroje $TMP/PEL/DATA.DBF
expect setting nVrkFormatZdroje 0
expect setting cVrkPelmarLantra ""

# Several companies in one configuration table: the chooser lists them by record number and name, with the one chosen
# last preselected, while the wizard hides. Cancelled, it ends the import silently, changes nothing, and the wizard
# closes.
given predecessor-file $TMP/DVE/CONFIG.DBF CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 924 STATUS
  "Vrba a syn s.r.o." 924 STATUS2
setting nVrkZdrojUzivatel 2
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/DVE/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
expect shown "Vyberte firmu:"
expect list Firma
  " 1. Dřevo Vrba s.r.o."
  " 2. Vrba a syn s.r.o."
expect current Firma " 2. Vrba a syn s.r.o."
expect windows "Načtení dat"
screenshot predecessor-chooser
key Escape
expect windows
expect setting nVrkZdrojUzivatel 2
expect setting cVrkPelmarLantra ""

# The tax-records edition offers Lantra alone, and there its clean flag is free and unticked at first.
company tax-records
open prevod
expect hidden "PELMAR 9.20" "PELMAR 9.21" "PELMAR 9.22" "PELMAR 9.23" "PELMAR 9.24"
expect "LANTRA 9.20" ano
expect "vyčistit soubory jako při roční závěrce" ne
expect enabled "vyčistit soubory jako při roční závěrce"
choose "LANTRA 9.24"
expect "vyčistit soubory jako při roční závěrce" ne
screenshot predecessor-wizard-tax-records
press Storno
