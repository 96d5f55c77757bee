# An unknown kind and centre that the user left in their fields are refused by the save, each with its own warning,
# and no picker opens again.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Částka" 10
type "Druh" XX
expect window "Vyhledejte druh dokladu:"
press "Storno"
type "Středisko" QQ
press "Storno"
press "Uložení zápisu"
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect focus "Druh"
expect "Druh" XX
expect "Středisko" QQ
expect table banka kcs
type "Druh" BP
type "Středisko" ""
# A code that the save does not check itself stops it, saying which one.
type "Aktivita" ZZZ
press "Storno"
press "Uložení zápisu"
expect message "Aktivita: kód ZZZ nebyl nalezen."
expect focus "Aktivita"
expect table banka kcs
type "Aktivita" ""
press "Uložení zápisu"
expect table banka druh kcs
  BP 10.00
