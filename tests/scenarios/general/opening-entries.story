# The opening entries of a new year come from the four files that closing the last one left, with their journal.
given table-file $TMP/ote/Uct5Ote.DBF uct5
  id doklad druh pv obsah kcs zaklad0 id_denik
  7 OTE1 X N "Otevření účtů" 80000 80000 3
  8 OTE2 X N "Bez zaúčtování" 100 100 99
given table-file $TMP/ote/Uct2Ote.DBF uct2
  id doklad druh obsah kcs
  3 OTE1 X "Otevření účtů" 80000
given table-file $TMP/ote/Uct2rOte.DBF uct2r
  id id_hlava md d kcs
  5 3 221000 701000 50000
  6 3 701000 411000 30000
# Where the ledger opens by initial states, there are no opening entries to load.
setting nVrkZpusobOte 2
menu "Účetnictví" "Všeobecné účetní doklady"
expect disabled "Přihrání otevíracích účetních zápisů"
setting nVrkZpusobOte 1
page "VUD"
press "Zavření evidence"
menu "Účetnictví" "Všeobecné účetní doklady"
press "Přihrání otevíracích účetních zápisů"
type "Složka se soubory" $TMP/ote
expect "Datum zápisů" 01.01.2026
screenshot general-opening-dialog
press "OK"
expect message "Zdrojový soubor řádků všeobecných účetních dokladů (Uct5ROte.DBF) nebyl nalezen. Přihrání nebude provedeno."
expect table uct5 doklad

given table-file $TMP/ote/Uct5ROte.DBF uct5r
  id id_hlava md d kcs zaklad0 poznamka
  11 7 221000 701000 50000 50000 Banka
  12 7 701000 411000 30000 30000 Kapitál
  13 8 501000 701000 100 100 Zásoby
# They are one whole: a document that its window would refuse keeps all of them out, and is named.
given table-file $TMP/ote/Uct5Ote.DBF uct5
  id doklad druh pv obsah kcs zaklad0 id_denik stred
  7 OTE1 X N "Otevření účtů" 80000 80000 3 ""
  8 OTE2 X N "Bez zaúčtování" 100 100 99 ZRUS
press "Přihrání otevíracích účetních zápisů"
type "Složka se soubory" $TMP/ote
press "OK"
expect message "Doklad OTE2: Středisko nebylo nalezeno v Seznamu středisek!"
expect table uct5 doklad
expect table uct2 doklad

given table-file $TMP/ote/Uct5Ote.DBF uct5
  id doklad druh pv obsah kcs zaklad0 id_denik
  7 OTE1 X N "Otevření účtů" 80000 80000 3
  8 OTE2 X N "Bez zaúčtování" 100 100 99
press "Přihrání otevíracích účetních zápisů"
type "Složka se soubory" $TMP/ote
press "OK"
expect message "Přihráno dokladů: 2."
expect table uct5 doklad datum uskut kcs
  OTE1 01.01.2026 01.01.2026 80000.00
  OTE2 01.01.2026 01.01.2026 100.00
expect table uct5 id_denik=0 doklad
  OTE2
expect table uct5r poznamka md d kcs
  Banka 221000 701000 50000.00
  Kapitál 701000 411000 30000.00
  Zásoby 501000 701000 100.00
expect table uct2 doklad datpripad obdobi schvaleno kcs
  OTE1 01.01.2026 00 ano 80000.00
expect table uct2r md d kcs
  221000 701000 50000.00
  701000 411000 30000.00
page "Přehled"
row 1 Doklad
page "Zaúčtování"
expect list "Má dáti" Dal Kč
  221000 701000 "50 000,00"
  701000 411000 "30 000,00"


# Not while a document is edited.
press "Oprava dokladu"
expect disabled "Přihrání otevíracích účetních zápisů"
