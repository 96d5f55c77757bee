# A whole invoice is typed from the keyboard, and its totals follow each cell.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano ulice="Dlouhá 5" misto=Brno splatdnu=14
open Poh1
key Ctrl+N
key Ctrl+Return
expect focus "Druh"
key Alt+A
expect focus "Odběratel"
keys 25063677
key Return
expect "Název firmy" "Alfa s.r.o."
expect "Splatnost" 24.03.2026

key Alt+D
key Ctrl+R
expect focus "Text"
keys "Oprava čerpadla"
key Return
expect focus "DPH"
keys 12
key Return
expect focus "Kč bez DPH"
keys 1000
key Return
expect "K úhradě" "1 120,00"
expect "DPH 1. snížená" "120,00"

key Ctrl+R
keys "Doprava"
key Tab
key Tab
keys 150
key Tab
expect "K úhradě" "1 301,50"
key Backtab
keys 250
key Return
expect "K úhradě" "1 422,50"
screenshot invoice-keyboard

key Ctrl+S
expect table poh1 doklad icoodb kcs zaklad5 dan5 zaklad22 dan22
  26100001 25063677 1422.50 1000.00 120.00 250.00 52.50
expect table uct2r md d kcs
  311000 602000 1000.00
  311000 602000  250.00
  311000 343021   52.50
  311000 343012  120.00
