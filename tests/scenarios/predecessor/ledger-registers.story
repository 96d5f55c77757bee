# The registers beside the ledger come over from a Pelmar company: the tax return with its options as no and yes, the
# movements on the off-balance accounts, and the postings of exchange-rate differences into the settings, where a
# case that the predecessor's table lacks keeps the company's own. A received invoice is claimed on its entry date,
# the predecessor's choice before it let the user choose.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/UCT4.DBF Uct4
  SlevPr Pausal Pausal9 OdcTxt1 OdcTxt2
  0 1 0 "Dary" "Penzijní připojištění"
given predecessor-file $TMP/PEL/DATA/UCT7.DBF Uct7
  Datum Doklad Ucet Obsah Kcs KcsD
  15.06.2025 PD1 751000 "Najatý vozík" 1000 0
  20.12.2025 PD2 751000 "Vrácený vozík" 0 200
  05.01.2026 PD3 755000 "Ručení za úvěr" 5000 0
given predecessor-file $TMP/PEL/DATA/KURZROZD.DBF KurzRozd without RoBanZisDr RoBanZisMd RoBanZisD RoBanZtrDr RoBanZtrMd RoBanZtrD
  KuVysZisDr KuVysZisMd KuVysZisD KuPriZtrDr KuPriZtrMd KuPriZtrD
  KRZ 311000 663000 KRZ 563000 321000
setting cVrkRoBanZisMd 221000

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
# The tax office's settings come first, the series after the cost centres, the exchange-rate differences after the
# currencies.
expect progress
  "Čistím konfiguraci finančního úřadu..."
  "Čistím Číselník středisek..."
  "Naplňuji Číselník číselných řad..."
  "Načítám Dokladovou řadu..."
  "Naplňuji Číselník finančních úřadů..."
  "Načítám Daňové přiznání..."
  "Načítám Evidenci podrozvahy..."
  "Čistím Evidenci měsíčních mzdových závěrek..."
  "Čistím Kurzovní lístek..."
  "Načítám zaúčtování kurzových rozdílů do konfigurace..."

menu "Účetnictví" "Daňové přiznání"
expect list "Slevy na dani zadány ručně" "Výdaje paušálem" "Výdaje z pronájmu paušálem" "Odčitatelná položka 1"
  ne ano ne Dary
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
menu "Účetnictví" "Evidence podrozvahy"
expect list Datum Doklad Účet Obsah "Částka MD" "Částka D"
  15.06.2025 PD1 751000 "Najatý vozík" "1 000,00" "0,00"
  20.12.2025 PD2 751000 "Vrácený vozík" "0,00" "200,00"
  05.01.2026 PD3 755000 "Ručení za úvěr" "5 000,00" "0,00"
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
expect setting cVrkKuVysZisDr KRZ
expect setting cVrkKuVysZisMd 311000
expect setting cVrkKuVysZisD 663000
expect setting cVrkKuPriZtrMd 563000
expect setting cVrkRoBanZisMd 221000
# They are settings of the company, which the dialog of further settings shows.
menu "Nastavení" "Další nastavení…"
type "Hledat" "Kurzové rozdíly, vydané faktury, zisk"
expect list "Nastavení" "Hodnota"
  "Kurzové rozdíly, vydané faktury, zisk: druh dokladu" KRZ
  "Kurzové rozdíly, vydané faktury, zisk: účet D" 663000
  "Kurzové rozdíly, vydané faktury, zisk: účet MD" 311000
press Storno
expect table zav1 doklad uskut uplat
  2510001 20.11.2025 22.11.2025

# After a closing the new year keeps only the movements that lie in it; without its table the predecessor leaves one
# empty return.
spoil file $TMP/PEL/DATA/UCT4.DBF away
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
tick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Čistím Daňové přiznání..."
menu "Účetnictví" "Evidence podrozvahy"
expect list Doklad Datum
  PD3 05.01.2026
menu "Účetnictví" "Daňové přiznání"
expect list "Slevy na dani zadány ručně" "Odčitatelná položka 1"
  0 ""
