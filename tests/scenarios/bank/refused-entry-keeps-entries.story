# A bank statement entry that its checks refuse keeps the user's entries as they were typed: the header's amount, and
# the rows as the rows page shows them.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Zaplaceno" 10.3.2026
type "Částka" 1000
press "Uložení zápisu"
expect message "Číslo bankovního výpisu musí být vyplněno!"
expect message "Druh dokladu nemůže být prázdný!"
expect "Částka" "1 000,00"
page "Položky"
screenshot bank-rows-after-refusal
expect list "Částka"
  "1 000,00"

# Two rows of 300 and 200 under a header of 1 000: the refused save leaves the header's 1 000 as it was typed.
type "Částka" 300
press "Nový řádek"
type "Částka" 200
page "Doklad"
type "Částka" 1000
expect "Částka" "1 000,00"
press "Uložení zápisu"
expect message "Číslo bankovního výpisu musí být vyplněno!"
expect message "Druh dokladu nemůže být prázdný!"
screenshot bank-header-after-refusal
expect "Částka" "1 000,00"
page "Položky"
screenshot bank-rows2
expect list "Částka"
  "300,00"
  "200,00"
