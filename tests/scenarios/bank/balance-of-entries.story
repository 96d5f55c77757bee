# The balance of an account follows the saves of its statement entries, and a recomputation afterwards changes nothing.
include invoices.steps
change banucty uct=1 set pocstav=2000 pocstavzah=2000 stav=2000 stavzahr=2000
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 4
type "Zaplaceno" 10.3.2026
page "Položky"
type "VS" 26100002
press "Uložení zápisu"
expect table banucty prijem vydej stav stavzahr
  500 0 2500 2500

# A corrected entry takes out what was stored and puts in what is saved.
press "Oprava zápisu"
page "Položky"
press "Nový řádek"
type "VS" 26100003
press "Uložení zápisu"
expect table banucty prijem vydej stav stavzahr
  800 0 2800 2800

menu "Banka" "Bankovní účty"
press "Přepočet stavu jednotlivých účtů"
answer "Přejete si přepočítat stav jednotlivých bankovních účtů ?" Ano
expect table banucty prijem vydej stav stavzahr
  800 0 2800 2800
expect current "Stav Kč" "2 800,00"
