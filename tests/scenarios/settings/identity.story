# The company's data: the business register, the tax office, statistics and the tax return.
given cisfu finurad="FÚ pro Středočeský kraj" region="ÚzP v Mělníku" cislofu=452 c_pracufo=2114 misto=Mělník psc=27601 telefax=podatelna@example.cz telreditel=abc123
given cznace25 chodnota=62100 zkrtext=Programování
setting cVrkDic CZ111
setting nVrkTypOrg 2
open cfg_fir
type "Název" ""
expect message "Název zpracovávané firmy nemůže být prázdný!"
type "Název" "Stará firma"

# A look-up that finds nothing changes nothing.
serve cAdresaAres text "{'kod':'NENALEZENO'}" 404
serve cAdresaAres text "{'ico':'25063677','obchodniJmeno':'Žlutý kůň s.r.o.','dic':'CZ25063677','seznamRegistraci':{'stavZdrojeDph':'AKTIVNI'},'sidlo':{'kodStatu':'CZ','nazevKraje':'Středočeský kraj','kodObce':534676,'nazevObce':'Mělník','nazevUlice':'Dlouhá','cisloDomovni':12,'cisloOrientacni':5,'psc':27601}}"
type "IČO" 68407700
answer "Načíst adresu z ARESu?" Ano
expect message "nebylo v registru ARES nalezeno"
expect "Název" "Stará firma"
expect "DIČ (pro DPH)" CZ111
expect "Plátce DPH" ano
type "IČO" 25063677
answer "Načíst adresu z ARESu?" Ano
expect "Název" "Žlutý kůň s.r.o."
type "Internetová adresa pro Webora" obchod.example.cz
press "Otevření zadané stránky na Internetu."
expect opened http://obchod.example.cz
screenshot settings-firm

page "Spojení"
expect "PSČ" "276 01"
expect "Č. obce" 534676
press "..."
write hodn_chr "Jan Novák"
press OK
screenshot settings-contacts
page "Fin.úřad"
pick "FÚ"
press OK
expect "Datová schránka" abc123
expect "E-mail" podatelna@example.cz
screenshot settings-tax-office
page "Statistika"
choose cVrkSuPForma 112
type cVrkSuOkec1 62100
expect cVrkSuHlCin1 Programování
screenshot settings-statistics
page "Odvod"
choose "z účtu" 1
screenshot settings-tax-payments
page "Daň.přiznání"
expect disabled "datum narození"
choose "kód zástupce" 4c
type "název" "Poradci a.s."
screenshot settings-tax-return
press OK
expect message "Nemáte vyplněné IČO právnické osoby!"
answer "Přejete si pokračovat v ukládání?" Ano
expect setting cVrkAdresa "Dlouhá 12/5"
expect setting cVrkSuPFormaNaz "Společnost s ručením omezeným"
expect setting cVrkFuRok 2016
expect table cispobo pobocka nazev
  0 "Žlutý kůň s.r.o."
expect table ropoclen druh hodn_chr
  "" "Jan Novák"

restart
open cfg_fir
expect "Název" "Žlutý kůň s.r.o."
press Storno

# The filer's address is taken from the seat on opening; the rest goes with Storno.
workstation 2
open cfg_fir
expect "Název" "Žlutý kůň s.r.o."
choose "Pobočka"
type nVrkPobocka 3
expect disabled "Zpřístupnit data jiných poboček"
tick "Skupina § 95"
tick "Identifikovaná osoba k dani § 96"
press OK
expect message "Současné zaškrtnutí idetifikované osoby k dani i skupiny se vylučuje!"
untick "Plátce DPH"
expect "Skupina § 95" ne
press Storno
expect setting nVrkPobocka 0
expect setting cVrkFuOsUlice Dlouhá
