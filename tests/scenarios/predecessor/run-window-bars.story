# The take-over's window while it runs: the caption "Načtení dat..." over two bars, the whole run on the first and the
# register at work on the second, and no button, since the run asks nothing and goes through to its end. After the
# last fix-up of the journal its bars are the entry in the list of performed operations and the two full bars of its
# end; the list then holds that one entry.
include pelmar-company.steps
given teplarna akce="Roční závěrka" uzivatel=Admin pocet=12
screenshot predecessor-run-bars at "Načítám Evidenci vydaných faktur..."
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace a nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress-window "Načtení dat..." 2
expect progress
  "Probíhá načítání dat. Čekejte..."
  "Doplňuji všeobecné účetní doklady..." 100
  not "Přepočítávám"
  not "Kontroluji"
  "Probíhá zápis do seznamu provedených operací. Čekejte..." 100
  "Načítání dat bylo ukončeno." 100
  "Všechny soubory byly načteny." 100
expect table teplarna akce pocet datum
  "Načtení dat z Pelmar 9.12" 0 10.03.2026
expect windows
