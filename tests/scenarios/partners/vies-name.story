# The VIES answer's name is shown as the service gave it, and written into the card only where the card's name holds
# it as it came: whole and on one line. A name that it cannot hold leaves the card as it was and says why.
given ciszemi stat="Slovensko" kod2=SK eu=ano telefon=+421
given cisico ico=35742364 nazev="Původní s.r.o." dic=SK2020317068 kod2=SK ulice="Stará 1" misto="Nitra" psc="94901" censkup=1
open CisIco
press "Oprava zápisu"

# A name as long as the card's name field is written whole.
serve cAdresaVies text "{'isValid':true,'name':'SLOVENSKÁ OBCHODNÁ SPOLOČNOSŤ PRE DODÁVKY A SLUŽBY','address':'Hlavna 1\n81101 Bratislava'}"
press "Dotaz do registru DIČ"
answer "Chcete adresu zapsat do formuláře?" Ano
expect "Název" "SLOVENSKÁ OBCHODNÁ SPOLOČNOSŤ PRE DODÁVKY A SLUŽBY"
expect "Adresa" "Hlavna 1"
expect "Místo" "Bratislava"

# A name of two lines is not joined into one: the card is left as it was, and the user is told.
serve cAdresaVies text "{'isValid':true,'name':'SLOVAK\nOBCHOD S.R.O.','address':'Dlhá 5\n04001 Košice'}"
press "Dotaz do registru DIČ"
answer "Chcete adresu zapsat do formuláře?" Ano
expect message ""
expect "Název" "SLOVENSKÁ OBCHODNÁ SPOLOČNOSŤ PRE DODÁVKY A SLUŽBY"
expect "Adresa" "Hlavna 1"
expect "Místo" "Bratislava"
expect "PSČ" "811 01"

# Nor is a name longer than the field cut to it.
serve cAdresaVies text "{'isValid':true,'name':'SLOVENSKÁ OBCHODNÁ SPOLOČNOSŤ PRE DODÁVKY A SLUŽBY.','address':'Dlhá 5\n04001 Košice'}"
press "Dotaz do registru DIČ"
answer "Chcete adresu zapsat do formuláře?" Ano
expect message ""
expect "Název" "SLOVENSKÁ OBCHODNÁ SPOLOČNOSŤ PRE DODÁVKY A SLUŽBY"
expect "Adresa" "Hlavna 1"

# A name of hundreds of characters is asked about whole, nothing of it left out.
serve cAdresaVies text "{'isValid':true,'name':'VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI KONIEC','address':'Dlhá 5\n04001 Košice'}"
press "Dotaz do registru DIČ"
answer "Název: VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI VEĽMI DLHÝ NÁZOV OBCHODNEJ SPOLOČNOSTI KONIEC Adresa: Dlhá 5" Ano
expect message ""
expect "Název" "SLOVENSKÁ OBCHODNÁ SPOLOČNOSŤ PRE DODÁVKY A SLUŽBY"
expect "Místo" "Bratislava"
press "Uložení zápisu"
expect table cisico ico=35742364 nazev ulice misto psc
  "SLOVENSKÁ OBCHODNÁ SPOLOČNOSŤ PRE DODÁVKY A SLUŽBY" "Hlavna 1" Bratislava "811 01"
