# A Pelmar company's services come over into the catalogue: the predecessor's one price is that of the first price
# group, the other five are zero, and a service keeps its mark that its price is not recomputed.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/VYK1.DBF Vyk1
  Klic Nazev Cena Neprecenov
  MONT "Montáž" 200 ne
  DOPR "Doprava" 15.5 ano

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Načítám Seznam výkonů..."

expect table vyk1 vykon nazev prod_1 prod_2 prod_3 prod_4 prod_5 prod_6 neprecenov
  MONT Montáž  200.00 0.00 0.00 0.00 0.00 0.00 ne
  DOPR Doprava  15.50 0.00 0.00 0.00 0.00 0.00 ano
open Vyk1
page "Přehled"
expect list "Výkon" "Název" "Cena 1" "Cena 2" "Nepřeceňovat"
  DOPR Doprava 15,5000 0,0000 ano
  MONT Montáž 200,0000 0,0000 ne
screenshot predecessor-service-catalogue
