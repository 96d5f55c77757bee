# Each time the IČO is left while the seat has neither a street nor a municipality, the user is asked whether to fill
# it from the business register, whether the number changed or not. "Ne" leaves everything as it was and goes on.
serve cAdresaAres text "{'ico':'25063677','obchodniJmeno':'Žlutý kůň s.r.o.','dic':'CZ25063677','seznamRegistraci':{'stavZdrojeDph':'AKTIVNI'},'sidlo':{'kodStatu':'CZ','nazevKraje':'Středočeský kraj','kodObce':534676,'nazevObce':'Mělník','nazevUlice':'Dlouhá','cisloDomovni':12,'psc':27601}}"
open cfg_fir
type "Název" "Stará firma"
type "IČO" 25063677
answer "Načíst adresu z ARESu?" Ne
expect focus "DIČ (pro DPH)"
expect "Název" "Stará firma"
pass "IČO"
answer "Načíst adresu z ARESu?" Ne
type "IČO" 25063677
answer "Načíst adresu z ARESu?" Ne
expect requests cAdresaAres 0
expect "Název" "Stará firma"

# Asked again, the user takes the register's data; with a seat nothing more is asked.
pass "IČO"
answer "Načíst adresu z ARESu?" Ano
expect "Název" "Žlutý kůň s.r.o."
expect requests cAdresaAres 1
screenshot settings-business-register-taken
pass "IČO"
type "IČO" 25063677

# A municipality alone is a seat too; without a street and a municipality the question comes back.
page "Spojení"
type "Ulice" ""
page "Firma"
pass "IČO"
page "Spojení"
type "Obec" ""
page "Firma"
pass "IČO"
answer "Načíst adresu z ARESu?" Ne
press Storno
expect requests cAdresaAres 1
