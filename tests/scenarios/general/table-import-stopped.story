# A run stopped by "Přerušit" keeps what it stored before and leaves the rest untouched, and says so.
given table-file $TMP/odpisy.dbf uct5
  druh datum obsah doklad kcs stred zakazka
  ODP 31.01.2026 "Odpisy leden" 1 1100 "" ""
  ODP 28.02.2026 "Odpisy únor" 2 1200 "" ""
  ODP 31.03.2026 "Odpisy březen" 3 1300 "" ""
menu "Účetnictví" "Všeobecné účetní doklady"
stop run after 1
press "Import dokladů z tabulky jiného programu"
file $TMP/odpisy.dbf
expect message "Uloženo dokladů: 1, odmítnuto: 0, nezpracováno po přerušení: 2."
expect table uct5 variabil obsah kcs
  1 "Odpisy leden" 1100.00
expect table uct2r md d kcs
  551000 082000 1100.00
