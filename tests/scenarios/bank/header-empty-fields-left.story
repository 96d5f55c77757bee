# The statement number, the date and the value date of an entry may not be left empty: leaving any of them so is
# refused with its warning at once, and the focus stays in the field.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 5
type "Č.výpisu" ""
expect message "Číslo bankovního výpisu musí být vyplněno!"
expect focus "Č.výpisu"
write "Č.výpisu" 5
type "Datum" ""
expect message "Datum zápisu nemůže být prázdné!"
expect focus "Datum"
write "Datum" 10.3.2026
type "Zaplaceno" ""
expect message "Datum zaplacení nemůže být prázdné!"
expect focus "Zaplaceno"
# Tab leaves a field as Enter does.
write "Zaplaceno" ""
pass "Zaplaceno"
expect message "Datum zaplacení nemůže být prázdné!"
expect focus "Zaplaceno"
write "Zaplaceno" 10.3.2026
type "Částka" 100
press "Uložení zápisu"
expect table banka doklad datum zaplaceno kcs
  5 10.03.2026 10.03.2026 100.00
