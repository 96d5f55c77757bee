# An issued invoice with rows is saved with each statement of its save failing in turn: nothing is stored, no number
# is burnt and the entries stay, until the save goes through with the first number of the series.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type icoodb 25063677
type "Předmět" "Servis"
page "Řádky"
press "Nový řádek"
type "Text" "Oprava čerpadla"
type kcs 1000
press "Nový řádek"
type "Text" "Materiál"
type kcs 250
press failing "Uložení zápisu"
page "Faktura"
expect doklad 26100001
expect table poh1 doklad variabil predmet kcs
  26100001 26100001 Servis 1512.50
expect table poh1r nazev kcs
  "Oprava čerpadla" 1000.00
  "Materiál" 250.00
expect table uct2r md d kcs
  311000 602000 1000.00
  311000 602000  250.00
  311000 343021  262.50

# Corrected while another workstation holds what the save writes, it keeps both the stored invoice and the edit.
press "Oprava faktury"
page "Řádky"
row 2
type kcs 300
press failing "Uložení zápisu" busy
expect table poh1 doklad kcs
  26100001 1573.00
expect table uct2r md d kcs
  311000 602000 1000.00
  311000 602000  300.00
  311000 343021  273.00

# Tried again from the message each time, the correction goes through at last.
press "Oprava faktury"
page "Faktura"
type "Předmět" "Servis a materiál"
press failing "Uložení zápisu" retrying
expect table poh1 doklad predmet kcs
  26100001 "Servis a materiál" 1573.00
