# The predecessor keeps issued orders and performed services one record a row, each repeating its document's
# header: the take-over makes a document of each run of one number, with its rows. An issued order delivered whole
# is covered. A performed service's total is that of its rows; one of the closed period is marked so,
# and one of the open period is linked to the journal entry that posted it, which it labels.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/OBJED2.DBF Objed2
  Doklad Datum Icodod Nazdod Material Nazev Pocet Pocet_vyd
  OV250001 01.12.2025 27082440 "Gama s.r.o." SR01 "Šrouby"  100 100
  OV250001 01.12.2025 27082440 "Gama s.r.o." HR01 "Hranoly"  10  10
  OV250002 02.12.2025 27082440 "Gama s.r.o." PR01 "Prkna"    20   0
given predecessor-file $TMP/PEL/DATA/VYK2.DBF Vyk2
  Doklad Datum Zakazka Vykon Nazev Pocet Kcs Denik
  VK250001 31.12.2025 Z001 MON "Montáž pergoly" 4 200 6
  VK250001 31.12.2025 Z001 DOP "Doprava"        1 100 6
  VK240009 15.11.2024 Z002 MON "Montáž plotu"   2  80 0
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Čistím Evidenci objednávek..." 100
  "Načítám Evidenci objednávek..." 100
  "Čistím Seznam výkonů..." 100
  "Načítám Evidenci provedených výkonů..." 100
  "Čistím Skladové karty..."

expect table obj2 doklad datum vykryto
  OV250001 01.12.2025 ano
  OV250002 02.12.2025 ne
expect table obj2r pocet pocet_vyd
  100.00 100.00
   10.00  10.00
   20.00   0.00
# The documents come in the order of their numbers.
expect table vyk2 doklad datum zakazka kcs stara
  VK240009 15.11.2024 Z002  80.00 ano
  VK250001 31.12.2025 Z001 300.00 ne
expect table vyk2r kcs
   80.00
  200.00
  100.00
# The service's journal entry is its own: no general document is made of it.
expect table uct2 druh=INT doklad zdroj kcs
  VK250001  "Výdej ze skladu"      300.00
  M-11/2025 "Měsíční závěrka mezd" 2000.00
expect table uct5 doklad
