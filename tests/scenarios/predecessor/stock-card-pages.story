# A stock card taken over keeps the stock price that invoices' issues take, beside its stocktaking and opening, and
# its batches page says that the batches are as the card took them over. A card that held nothing has no batch.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/MAT1.DBF Mat1
  Material Nazev Sklad Mer_jed Prod_s Prod_bez Prirazka Pocet_inv Pocet_sk Cena_inv
  HR01 "Hranoly smrkové" 001 ks 121 100 999.9 5 12 60
  PR01 "Prkna smrková" 001 m 48.40 40 20 10 0 25

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The list prices a card as an invoice's row would, by the first price group.
menu "Fakturace" "Skladové karty"
expect list Sklad Označení Název Stav Cena
  001 HR01 "Hranoly smrkové" 12,0000 100,0000
  001 PR01 "Prkna smrková" 0,0000 40,0000
page "Karta"
expect "Stav" 12,0000
expect "Skladová cena" 60,0000
expect "Inventurní stav" 5,0000
expect "Inventura v Kč" 300,00
expect "Počáteční stav" 5,0000
expect "Počáteční cena" 60,0000
expect "Nepřeceňovat" ano
screenshot predecessor-stock-card-page
page "Šarže"
expect shown "Šarže, jak je karta převzala z předchozího systému; výdeje z faktur mění jen stav karty."
expect list Šarže Množství "Poslední příjem" "Poslední výdej"
  Převod 12,0000 10.03.2026 ""
screenshot predecessor-stock-batches
page "Přehled"
row 2
page "Šarže"
expect list Šarže
page "Karta"
expect "Inventura v Kč" 250,00
expect "Nepřeceňovat" ne

# A copy is another item: it holds nothing, and the original's stocktaking and opening are not its own.
page "Přehled"
row 1
page "Karta"
key Ctrl+K
expect "Stav" 0,0000
expect "Inventurní stav" 0,0000
expect "Inventura v Kč" 0,00
expect "Počáteční stav" 0,0000
expect "Počáteční cena" 0,0000
expect "Nepřeceňovat" ano
expect "Skladová cena" 60,0000
page "Šarže"
expect list Šarže
