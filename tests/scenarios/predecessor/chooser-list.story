# The chooser lists the companies of the configuration table under its label alone: each line is the company's record
# number, a full stop and its name, with no heading over them.
given predecessor-file $TMP/DVE/CONFIG.DBF CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 924 STATUS
  "Vrba a syn s.r.o." 924 STATUS2
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/DVE/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
expect shown "Vyberte firmu:"
expect headings
screenshot predecessor-chooser-list
key Escape
expect windows
