# The wizard goes by the keyboard in the order of its controls: the path, the button beside it, the chosen version,
# the clean flag, OK and Storno. The arrows move the choice and the focus together, Esc closes the wizard and Enter on
# a version takes that version and runs OK.
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 921 STATUS
open prevod
expect focus "Zadejte cestu ke zdrojovým datům:"
keys $TMP/PEL/CONFIG.DBF
key Tab
expect focus "Vyhledání konfiguračního souboru zdrojových dat (Config.dbf, Vrk_data.dbf)."
key Tab
expect focus "LANTRA 9.20"
key Down
expect focus "PELMAR 9.21"
expect "PELMAR 9.21" ano
expect enabled "vyčistit soubory jako při roční závěrce"
screenshot predecessor-wizard-keys
key Tab
expect focus "vyčistit soubory jako při roční závěrce"
key Tab
expect focus OK
key Tab
expect focus Storno
key Tab
expect focus "Zadejte cestu ke zdrojovým datům:"
key Backtab
expect focus Storno
key Escape
expect setting nVrkFormatZdroje 2

# Back to the version, which is the one stored; Up leaves it for the one before, and Enter there runs OK with it.
open prevod
keys $TMP/PEL/CONFIG.DBF
key Tab
key Tab
expect focus "LANTRA 9.20"
key Up
expect focus "PELMAR 9.20"
key Down
key Down
expect focus "PELMAR 9.21"
key Return
expect window "Načtení dat"
screenshot predecessor-wizard-question
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.21 ?" Ne
expect setting nVrkFormatZdroje 3
expect setting cVrkConfigZdroje $TMP/PEL/CONFIG.DBF

# The chooser of the company goes by the keyboard too: its list has the focus on the company chosen last, the arrows
# move in it, and Enter takes the line.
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
expect shown "Vyberte firmu:"
key Up
expect current Firma " 1. Dřevo Vrba s.r.o."
key Return
expect message "Stavový soubor firmy STATUS nebyl nalezen vedle konfiguračního souboru."
expect setting nVrkZdrojUzivatel 1
