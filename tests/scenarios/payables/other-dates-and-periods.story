# An other payable tells of its due date before its case date, and its creditor found by name brings no due date;
# a receivable of a closed period is edited in the normal window and saved without posting, and the archive posts it
# into its own journal.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz" splatdnu=10
open Zav2
press "Nový zápis"
press "Uložení zápisu"
expect message "Druh dokladu nemůže být prázdný!"
expect message "Číslo dokladu musí být vyplněno!"
expect message "Forma úhrady musí být vyplněna!"
expect message "Datum splatnosti závazku nemůže být prázdné!"
expect message "Datum účetního případu nemůže být prázdné!"
type "Druh" OP
type "Věřitel" "Beta a.s."
expect "IČO" 45274649
expect foruhr "Převodní příkaz"
expect splatnost ""
press "Obnovení původního stavu"

given poh2 doklad=OV25 druh=OV datum=10.12.2025 pripad=10.12.2025 splatnost=20.12.2025 foruhr="Převodní příkaz" kcs=300 stara=ano
open Poh2
press "Oprava zápisu"
type kcs 350
press "Uložení zápisu"
expect message "Doklad OV25 nebyl zaúčtován: patří do uzavřeného období."
expect table poh2 doklad kcs id_denik
  OV25 350.00 0
# The current journal holds another document under the id that the archive's journal gives its first one.
press "Nový zápis"
type "Druh" OV
type "IČO" 45274649
type kcs 1000
press "Uložení zápisu"
menu "Pohledávky" "Archiv" "Evidence ostatních pohledávek"
expect list "Doklad"
  OV25
press "Oprava zápisu"
type kcs 400
press "Uložení zápisu"
expect table uct2rc kcs
  400.00
expect table uct2r kcs
  1000.00
page "Zaúčtování"
expect list "Kč"
  "400,00"

# A correction of its lines, and its deletion, stay in the archive's journal too.
press "Oprava zápisu"
type "Text" "Opraveno"
press "Uložení zápisu"
expect table uct2rc kcs text
  400.00 Opraveno
press "Vymazání zápisu"
answer "Opravdu" Ano
expect table uct2rc kcs
expect table uct2c kcs
expect table uct2r kcs
  1000.00
