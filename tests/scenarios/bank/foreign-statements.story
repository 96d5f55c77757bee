# Entries of a foreign-currency account: account, number, partner and rate, converted to crowns and posted.
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=24.5 vprodej=25.5
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=123456789/0100 iban=CZ6501000000000123456789 bic=KOMBCZPP
open Banka_z
press "Nový zápis"
expect "Datum" "10.03.2026"
screenshot foreign-bank-new
press "Uložení zápisu"
expect message "Číslo bankovního výpisu musí být vyplněno!"
expect message "Datum zaplacení nemůže být prázdné!"
expect message "Kód účtu nemůže být prázdný!"
expect message "Položka \"příjem/výdej\" nemůže být prázdná!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "IČO nemůže být prázdné!"
expect message "Není uvedena měna!"
expect message "Není uveden kurz!"
choose "Účet" E
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 7
type "IČO" 25063677
expect "Název firmy" "Alfa s.r.o."
expect "IBAN" "CZ6501000000000123456789"
type "Zaplaceno" 10.3.2026
choose "Měna" EUR
expect "Kurz" "24,500"
type "Částka" 100
expect "Částka Kč" "2 450,00"
press "Uložení zápisu"
expect table banka_z uct doklad pv druh ico organ mena kurz castka kcs
  E 7 P BP 25063677 "Alfa s.r.o." EUR 24.500 100.00 2450.00
expect table uct2r md d kcs
  221000 648000 2450.00
screenshot foreign-bank-entry

# The next entry proposes what the last one had, but neither the partner nor the rate nor the amounts.
press "Nový zápis"
expect "Účet" "E"
expect "Č.výpisu" "7"
expect "Měna" "EUR"
expect "Částka" "0,00"
choose "P/V" V
type "Druh" BV
type "IČO" 25063677
type "Kurz" 25,5
type "Částka" 10
expect "Částka Kč" "255,00"
# A typed amount in crowns is replaced only when the user says so.
type "Částka Kč" 250
type "Částka" 20
answer "Přejete si přepočítat částku Kč?" "Ne"
expect "Částka Kč" "250,00"
press "Uložení zápisu"
expect table banka_z pv castka kcs
  P 100.00 2450.00
  V  20.00  250.00
page "Zaúčtování"
screenshot foreign-bank-posting
page "Přehled"
screenshot foreign-bank-overview
