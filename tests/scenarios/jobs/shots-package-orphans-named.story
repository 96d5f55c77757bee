# The package's contacts and bank accounts whose partner it lacks are told as a person reads them: which contact and
# which account of the partners' register was not taken, by the register's words, not by the names of the package's
# files alone.
setting cNazevProduktu "Kolt MZD"
company
setting lVrkZakNotDruh ano
given table-file $TMP/balik/zak1.DBF zak1
  id zakazka popis datum ico
  1 Z5 "Oprava střechy" 20.03.2026 45274649
given table-file $TMP/balik/cisico.DBF cisico
  id ico nazev
  2 45274649 "Beta a.s."
given table-file $TMP/balik/cisicok.DBF cisicok
  id id_hlava kontakt
  1 2 "Dvořák Jan"
  2 7 "Novák Petr"
given table-file $TMP/balik/cisicobu.DBF cisicobu
  id id_hlava ucet
  1 7 2501129872/2010
open Zak1
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
screenshot shots-package-orphans-named
expect shown "Počet nalezených chyb: 2" "Novák Petr" "2501129872/2010"
press "OK"
expect message "Import souborů byl dokončený."
