# The chooser lists the companies of the configuration table under its label alone: each line is the company's record
# number in two characters, a full stop and its name, with no heading over them, the numbers under each other.
given predecessor-file $TMP/DVE/CONFIG.DBF CONFIG
  Firma ver_data Status
  "Dřevo Vrba s.r.o." 924 STATUS
  "Vrba a syn s.r.o." 924 STATUS2
  "Lesy Mělník a.s." 924 STATUS3
  "Pila Horák s.r.o." 924 STATUS4
  "Stavebniny Kolář" 924 STATUS5
  "Truhlářství Malý" 924 STATUS6
  "Dřevoprodej Novák" 924 STATUS7
  "Tesařství Dvořák" 924 STATUS8
  "Parkety Svoboda s.r.o." 924 STATUS9
  "Pily a stroje v.o.s." 924 STATUS10
  "Novák Jan" 924 STATUS11
# The company chosen last time is chosen again.
setting nVrkZdrojUzivatel 10
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/DVE/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
expect shown "Vyberte firmu:"
expect headings
expect current Firma "10. Pily a stroje v.o.s."
screenshot predecessor-chooser-list
key Escape
expect windows
