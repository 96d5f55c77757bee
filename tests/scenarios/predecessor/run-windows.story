# What the take-over shows on its way: its window with the two bars and the button to stop, the question before it,
# and the two reminders at its end. The wizard hides itself before the run and stays hidden until it closes.
include pelmar-company.steps
setting cVrkConfigZdroje $TMP/PEL/CONFIG.DBF
setting nVrkFormatZdroje 9
screenshot predecessor-run after 40
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
expect windows "Načtení dat"
screenshot predecessor-run-finished
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect window "Načtení dat"
expect windows "Načtení dat"
screenshot predecessor-run-stock-reminder
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect windows
# The units are filled among the first code lists, and the head office after the last register, before the
# conversions; the recurring payables and receivables are emptied after the advance invoices of their side, before
# its older foreign registers. The run ends with the list of performed operations, and both bars full.
expect progress
  "Probíhá načítání dat. Čekejte..."
  "Čistím Číselník skupin zboží..." 100
  "Naplňuji Číselník měrných jednotek..." 100
  "Čistím Sazebník..." 100
  "Čistím Evidenci přijatých zálohových faktur..." 100
  "Čistím Evidenci opakujícícíh se plateb..." 100
  "Čistím Evidenci přijatých zahraničních faktur..." 100
  "Čistím Evidenci vydaných zálohových faktur..." 100
  "Čistím Evidenci opakujícícíh se plateb..." 100
  "Čistím Evidenci vydaných zahraničních faktur..." 100
  "Čistím Typy korespondence..." 100
  "Naplňuji Číselník poboček..." 100
  "Generuji čerpání daňových záloh..." 100
  "Probíhá zápis do seznamu provedených operací. Čekejte..." 100
  "Načítání dat bylo ukončeno." 100
  "Všechny soubory byly načteny." 100
