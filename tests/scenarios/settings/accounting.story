# A business year shifts the periods.
open cfg_uct
expect "Pokladna" "01 Leden"
expect hidden "od" "do" lVrkAutoSklPre
expect disabled "Převodky" "Výroba"
type "Zpracovávaný rok" ""
expect message "Zpracovávaný rok nemůže být prázdný!"
type "Zpracovávaný rok" 2025
tick "Hospodářský rok"
expect hidden "Zpracovávaný rok"
expect "do" 31.12.2025
type "od" 15.7.2025
expect message "musí začínat prvního"
type "od" 1.7.2025
expect "Pokladna" "01 Červenec"
type "do" 29.6.2026
expect message "musí končit posledního"

# A refusal keeps the dialog open with all entries.
type "do" 30.6.2025
choose "Banka" "07 Leden"
press OK
expect message "Začátek hospodářského roku musí být dřív, než konec!"
type "do" 30.6.2027
press OK
expect message "Příliš dlouhý hospodářský rok!"
type "do" 30.6.2026
screenshot settings-periods
page "Účetní kniha"
choose "zadáním počátečních stavů"
screenshot settings-ledger
page "Externí programy"
expect disabled "Cíl:"
screenshot settings-guide
press OK
expect setting cVrkRok 2026
expect setting nVrkObdobiPosun 6
expect setting nVrkPocObdobiHR 12
expect setting nVrkZpusobOte 2

restart
open cfg_uct
expect "od" 01.07.2025
expect "Banka" "07 Leden"
press Storno

workstation 2
open cfg_uct
expect "Banka" "07 Leden"
untick "Hospodářský rok"
expect "Banka" "07 Červenec"
press Storno
expect setting nVrkObdobiPosun 6
open cfg_uct
untick "Hospodářský rok"
press OK
expect setting nVrkObdobiPosun 0
expect setting dVrkHospRokOd 1.1.2026
expect setting dVrkHospRokDo 31.12.2026

# The editions show their own fields.
company tax-records
open cfg_uct
expect hidden "Doplňovat analytický účet dle pokladny" "Doplňovat analytický účet dle banky"
press Storno
setting llParKoltObchod 1
open cfg_uct
expect enabled "Zpracovávaný rok" "Vydané faktury" "Výdej ze skladu"
expect disabled "Hospodářský rok" "Pokladna" "Externí programy"
press Storno
open cfg_fir
expect "Způsob vedení" "Daňová evidence"
expect disabled "Fin.úřad" "Statistika" "Daň.přiznání" "Odvod"
press Storno
