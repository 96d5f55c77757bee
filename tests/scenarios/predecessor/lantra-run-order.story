# A Lantra company taken over into full books keeps the books' own registers: the run, always with cleaning, skips
# the document kinds, the ledger, the posting of exchange differences, the cash book, the bank statements and set-offs,
# the performed services and the stock movements, and of the fix-ups after the loaders those of the journal, the bank
# statements and the set-offs. The rest goes in the order of a Pelmar run.
include pelmar-company.steps
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
expect "vyčistit soubory jako při roční závěrce" ano
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Cenová skupina"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení"
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra LANTRA
expect progress
  "Čistím konfiguraci finančního úřadu..."
  "Čistím Číselník středisek..."
  "Naplňuji Číselník číselných řad..."
  not "Dokladovou řadu"
  "Čistím Číselník konstantních symbolů..."
  "Načítám Číselník organizací..."
  "Čistím Číselník PSČ..."
  "Naplňuji Číselník finančních úřadů..."
  "Načítám Evidenci zakázek..."
  "Čistím Předběžné kalkulace..."
  not "Účtovou osnovu"
  not "Soubor účtů"
  not "Účetní deník"
  not "Daňové přiznání"
  not "všeobecných účetních dokladů"
  not "podrozvah"
  "Čistím Evidenci měsíčních mzdových závěrek..."
  "Načítám Pokladny..."
  "Čistím Kurzovní lístek..."
  not "kurzových rozdílů"
  not "Pokladní deník"
  not "Valutový pokladní deník"
  "Čistím evidenci vrácené DPH..."
  "Načítám Bankovní účty..."
  not "Bankovní výpisy"
  not "zápočtů"
  "Načítám Evidenci přijatých faktur..."
  "Načítám Evidenci vydaných faktur..."
  "Čistím Evidenci odvodů a nároků DPH..."
  "Čistím Evidenci objednávek..."
  "Čistím Seznam výkonů..." 100
  not "provedených výkonů"
  "Čistím Skladové karty..."
  not "Pohyby na skladě"
  not "do skladu"
  "Čistím Třídy majetku..."
  "Naplňuji Číselník poboček..."
  "Načítám Přílohu 5..." 100
  "Generuji čerpání daňových záloh..."
  not "Upravuji Účetní deník"
  not "Upravuji Bankovní výpisy"
  "Upravuji Daňové zálohy pro Vydané faktury..."
  "Upravuji Vydané faktury..."
  not "Upravuji Zápočty"
  not "Upravuji zdroje"
  not "Doplňuji všeobecné účetní doklady"
  "Probíhá zápis do seznamu provedených operací. Čekejte..." 100
