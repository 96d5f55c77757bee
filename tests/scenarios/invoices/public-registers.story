# The invoice header asks the EU register of VAT numbers and the insolvency register about its customer.
needs samples
given cisico ico=27680339 nazev="Beta s.r.o." dic="SK2020/273893" splatdnu=14
open Poh1
press "Nová faktura"
press "OK"
type icoodb 27680339

serve cAdresaVies text "{'isValid':true,'name':'BETA SK S.R.O.','address':'Hlavná 1, Bratislava'}"
press "Dotaz do registru DIČ"
expect message "DIČ: SK2020/273893 je PLATNÉ."
expect request cAdresaVies /ms/SK/vat/2020%2F273893
# A long name is shown whole, as the service gave it.
serve cAdresaVies text "{'isValid':true,'name':'VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI KONIEC','address':'Hlavná 1, Bratislava'}"
press "Dotaz do registru DIČ"
expect message "Název: VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI KONIEC Adresa: Hlavná 1"
serve cAdresaVies text "{'isValid':false,'userError':'MS_UNAVAILABLE'}"
press "Dotaz do registru DIČ"
expect message "Služba VIES nyní nemůže DIČ ověřit (MS_UNAVAILABLE)."
serve cAdresaVies text "<html>Service unavailable</html>" 503
press "Dotaz do registru DIČ"
expect message "Chyba:"

# The insolvency mark is stored on the partner alone, while the invoice is still being written.
serve cAdresaIsir file $SAMPLES/isir/company-found.xml
press "Dotaz do insolvenčního rejstříku"
expect message "IČO: 27680339 má aktuální záznam v insolvenčním rejstříku."
expect table cisico ico=27680339 insol nazev
  ano "Beta s.r.o."
expect "Název firmy" "Beta s.r.o."
page "Řádky"
press "Nový řádek"
type kcs 100
press "Uložení zápisu"
expect table poh1 icoodb kcs
  27680339 121.00
