# A partner is filled from the business register and refused while he is incomplete or a twin.
needs samples
given cisico ico=45274649 nazev="Stávající s.r.o." censkup=1
given ciszemi stat="Slovensko" kod2=SK eu=ano telefon=+421
given cispsc psc="602 00" misto="Brno" uto=05
open CisIco
press "Nový zápis"
press "Uložení zápisu"
expect message "IČO nemůže být prázdné!"
expect message "Název nemůže být prázdný!"

# A formally wrong IČO and one that the register already has are refused in the field.
type "IČO" 25063678
expect message "je formálně chybné"
type "IČO" 45274649
expect message "Toto IČO je již v číselníku zapsáno."

# The register's answer fills the card; the user is asked first.
serve cAdresaAres file $SAMPLES/ares/company-25063677.json
type "IČO" 25063677
answer "Načíst adresu z ARESu?" Ano
expect "Název" "SAD s.r.o."
expect "DIČ" CZ25063677
expect "Místo" "Cítov"
expect "PSČ" "277 04"
expect "Stát" "Česká republika"
expect "Adresa" "Daminěves 35"
screenshot partner-card
press "Uložení zápisu"
expect table cisico ico=25063677 nazev dic misto psc censkup typfy skupina
  "SAD s.r.o." CZ25063677 Cítov "277 04" 0 neurčen OST

# A foreign DIČ gives the country and the prefix of the telephone.
press "Nový zápis"
type "IČO" 35742364
answer "Načíst adresu z ARESu?" Ne
type "Název" "Slovák s.r.o."
type "DIČ" SK2020317068
expect "Stát" "Slovensko"
expect "Kód" SK
expect "Telefon" "+421/"
type "PSČ" "81101"
expect "PSČ" "81101"
# The prefix alone is no telephone, so it is not stored.
press "Uložení zápisu"
expect table cisico ico=35742364 kod2 telefon psc
  SK "" 81101

# VIES confirms a foreign number, and its address is written into the card when the user wants it.
serve cAdresaVies text "{'isValid':true,'name':'SLOVAK SRO','address':'Hlavna 1\n81101 Bratislava'}"
press "Oprava zápisu"
press "Dotaz do registru DIČ"
answer "Chcete adresu zapsat do formuláře?" Ano
expect "Adresa" "Hlavna 1"
expect "PSČ" "811 01"
expect "Místo" "Bratislava"
expect request cAdresaVies "/ms/SK/vat/2020317068"

# No answer, an error or an unreadable one changes nothing.
serve cAdresaAres nothing
press "Vyhledání na ARESu"
expect message "Spojení s registrem se nezdařilo."
serve cAdresaAres text "<html>" 500
press "Vyhledání na ARESu"
expect message "Chyba:"
serve cAdresaAres text "not json"
press "Vyhledání na ARESu"
expect message "Chyba:"
serve cAdresaAres text "{'ico':'35742364','obchodniJmeno':1e300,'sidlo':{'nazevObce':5}}"
press "Vyhledání na ARESu"
expect message "odpověď služby nelze přečíst"
expect "Název" "SLOVAK SRO"
press "Obnovení původního stavu"
expect table cisico ico=35742364 nazev ulice
  "Slovák s.r.o." ""

# The list of postal codes gives a place its code and a code its place; the seat's telephone takes the area code.
press "Nový zápis"
type "Název" "Brněnská s.r.o."
type "Místo" "Brno"
expect "PSČ" "602 00"
type "PSČ sídla" "60200"
expect "Místo sídla" "Brno"
expect "Telefon sídla" 05
press "Obnovení původního stavu"
