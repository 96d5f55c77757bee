# A text invoice is numbered, its due date follows the customer and its days, and it is posted.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano ulice="Dlouhá 5" misto=Brno splatdnu=30 ucet=19-2000145399/0800 poslimail=ano
open Poh1
expect window "Evidence vydaných faktur (z Pohledávek)"
press "Nová faktura"
choose "textová (z Pohledávek)"
screenshot invoice-type
press "OK"
expect doklad 26100001
expect "Splatnost" 24.03.2026
expect disabled "Zaúčtování"
type "Odběratel" 25063677
expect "Název firmy" "Alfa s.r.o."
expect "Splatnost" 09.04.2026
type "dní" 10
expect "Splatnost" 20.03.2026
type "Předmět" "Servis za únor"
page "Řádky"
press "Nový řádek"
type kcs 1000
page "Faktura"
expect "K úhradě" "1 210,00"
screenshot invoice-header
press "Uložení zápisu"
expect table poh1 doklad variabil ecdd druh typfa kcs zbyva uskut uct dic i_ulice
  26100001 26100001 26100001 FV 15 1210.00 1210.00 10.03.2026 1 CZ25063677 "Dlouhá 5"
expect table uct2r md d kcs
  311000 602000 1000.00
  311000 343021  210.00
