# Documents of another program's table come as documents outside VAT, one row each, posted; the rest is reported.
given table-file $TMP/odpisy.dbf uct5
  druh datum obsah doklad kcs stred zakazka
  ODP 28.02.2026 "Odpisy únor" 3 1200 "" ""
  ZZZ 28.02.2026 "Neznámý druh" 1 50 "" ""
  ODP 31.01.2026 "Odpisy leden" 2 1100 "" ""
  ODP "" "Bez data" 4 10 "" ""
  QQQ 28.02.2026 "Další neznámý" 5 60 "" ""
menu "Účetnictví" "Všeobecné účetní doklady"
press "Import dokladů z tabulky jiného programu"
file $TMP/odpisy.dbf
expect message "Tyto druhy ZZZ, QQQ nebyly nalezeny v dokladové řadě."
# What its window would refuse is listed by its number in the source, with why.
expect shown "Uloženo dokladů: 2, odmítnuto: 1."
expect "Odmítnuté doklady" "Doklad 4: Datum zápisu nemůže být prázdné! Datum účetního případu nemůže být prázdné!"
screenshot general-table-import-refused
press "OK"
expect table uct5 variabil pv narok datum uskut uplat obsah kcs zaklad0
  2 N 0 31.01.2026 31.01.2026 31.01.2026 "Odpisy leden" 1100.00 1100.00
  3 N 0 28.02.2026 28.02.2026 28.02.2026 "Odpisy únor" 1200.00 1200.00
expect table uct5r kcs zaklad0 md d
  1100.00 1100.00 "" ""
  1200.00 1200.00 "" ""
expect table uct2r md d kcs
  551000 082000 1100.00
  551000 082000 1200.00

# A file that lacks a field is refused whole.
given table-file $TMP/neuplny.dbf uct5
  druh datum doklad kcs
  ODP 28.02.2026 9 100
press "Import dokladů z tabulky jiného programu"
file $TMP/neuplny.dbf
expect message "Soubor neuplny.dbf nemá pole OBSAH. Import nebude proveden."
expect table uct5 variabil
  2
  3
