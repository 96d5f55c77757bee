# A predecessor that kept nothing but its partners: every other register is cleaned, and the second bar names each with
# "Čistím" and draws it full, in the run's fixed order; the number series, the units, the tax offices and the branches
# are filled all the same.
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Status Rok Obdobi Uzaverka PlatceDph SazDph1 SazDph2 splatdnu
  "Dřevo Vrba s.r.o." 924 25063677 CZ25063677 "Lipová 7" Mělník 27601 STATUS 2025 12 31.12.2024 ano 12 21 14
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATA\
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan Ulice Misto Psc
  45274649 "Beta a.s." CZ45274649 "Dlouhá 12" Praha 11000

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
  "Čistím konfiguraci finančního úřadu..." 100
  "Čistím Číselník středisek..." 100
  "Naplňuji Číselník číselných řad..." 100
  "Čistím Dokladovou řadu..." 100
  "Čistím Číselník forem úhrady..." 100
  "Čistím Číselník cenových skupin..." 100
  "Čistím Číselník skladů..." 100
  "Naplňuji Číselník měrných jednotek..." 100
  "Načítám Číselník organizací..." 100
  "Čistím Číselník PSČ..." 100
  "Naplňuji Číselník finančních úřadů..." 100
  "Čistím Evidenci zakázek..." 100
  "Čistím Účtovou osnovu..." 100
  "Čistím Soubor účtů..." 100
  "Čistím Účetní deník..." 100
  "Čistím Daňové přiznání..." 100
  "Čistím Evidenci všeobecných účetních dokladů..." 100
  "Čistím Pokladny..." 100
  "Čistím Kurzovní lístek..." 100
  "Čistím Pokladní deník..." 100
  "Čistím Valutový pokladní deník..." 100
  "Čistím Bankovní účty..." 100
  "Čistím Bankovní výpisy..." 100
  "Čistím Evidenci přijatých faktur..." 100
  "Čistím Evidenci JSD..." 100
  "Čistím Evidenci vydaných faktur..." 100
  "Čistím Evidenci daňových záloh..." 100
  "Čistím Skladové karty..." 100
  "Čistím Pohyby na skladě..." 100
  "Čistím Odpisové skupiny..." 100
  "Čistím Evidenci majetku..." 100
  "Čistím Evidenci odeslané pošty..." 100
  "Naplňuji Číselník poboček..." 100
  "Načítám Přílohu 5..." 100
  "Probíhá zápis do seznamu provedených operací. Čekejte..." 100
expect table teplarna akce pocet
  "Načtení dat z Pelmar 9.12" 0
expect table poh1 doklad
expect table zav1 doklad
expect table cisico ico
  45274649
