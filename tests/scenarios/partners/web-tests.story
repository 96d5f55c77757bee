# The insolvency register, the register of VAT payers in bulk and the packaging scheme's list.
needs samples
given cisico ico=27680339 nazev="Alfa s.r.o." censkup=1 dic=CZ26168685
given cisico ico=45274649 nazev="Beta a.s." censkup=1 eko=ano
given cisico ico=47114983 nazev="Gama" censkup=1
open CisIco
page "Karta"

# Outside an edit only the flag is stored, and another workstation's change of the partner stays.
change cisico ico=27680339 set nazev="Alfa jinak"
serve cAdresaIsir file $SAMPLES/isir/company-found.xml
press "Insolvenční rejstřík"
expect message "IČO: 27680339 má aktuální záznam v insolvenčním rejstříku."
expect table cisico ico=27680339 nazev insol
  "Alfa jinak" ano
serve cAdresaIsir nothing
press "Insolvenční rejstřík"
expect message "Nedostupný internet" "Spojení s registrem se nezdařilo."

# In bulk: every partner of the list, each answer stored as it comes. A register that does not answer the first query
# ends the run before anything is stored.
press "Testy s odkazem na data z webu"
choose "Test na insolvenční rejstřík"
press "OK"
answer "Přejete si kontrolu v insolvenčním rejstříku?" Ano
expect message "Nedostupný internet" "Spojení s registrem se nezdařilo."
expect table cisico insol
  ano
  ne
  ne
serve cAdresaIsir file $SAMPLES/isir/empty-result.xml
press "Testy s odkazem na data z webu"
choose "Test na insolvenční rejstřík"
press "OK"
answer "Přejete si kontrolu v insolvenčním rejstříku?" Ano
expect message "Hotovo."
expect table cisico insol
  ne
  ne
  ne
# Stopped after the first partner, the others keep their flags.
serve cAdresaIsir file $SAMPLES/isir/company-found.xml
stop run after 1
press "Testy s odkazem na data z webu"
choose "Test na insolvenční rejstřík"
press "OK"
answer "Přejete si kontrolu v insolvenčním rejstříku?" Ano
expect message "Hotovo.\nUloženo záznamů: 1, odmítnuto: 0, nezpracováno po přerušení: 2."
expect table cisico insol
  ano
  ne
  ne

serve cAdresaPlatciDph file $SAMPLES/vat-payers/status-response.xml
press "Testy s odkazem na data z webu"
choose "Test spolehlivosti plátců DIČ"
press "OK"
expect message "Hotovo."
expect table cisico reliable
  1
  0
  0
page "Přehled"
screenshot partner-overview

# The packaging scheme: a difference is listed, and taken over when the user agrees.
serve cAdresaEko text "{'DBExportData':{'rows':[{'ico':'27680339','firma':'Alfa','id':'7'},{'ico':'12345678901','firma':'Dlouhé','id':'8'}]}}"
press "Testy s odkazem na data z webu"
choose "Aktualizace podle webu EKO"
press "OK"
choose "PDF"
type "Soubor" "$TMP/eko"
press "OK"
answer "Chcete pokračovat aktualizací číselníku podle webu EKOKOM?" Ano
expect message "Byla provedena aktualizace EKO, 2 záznamů."
expect file "$TMP/eko.pdf" "Aktualizace číselníku organizací podle EKO" "Beta a.s." "Alfa jinak"
expect table cisico eko
  ano
  ne
  ne
press "Testy s odkazem na data z webu"
choose "Aktualizace podle webu EKO"
press "OK"
expect message "nebyly nalezeny žádné rozdíly"
