# A payer's rate emptied in a row stays empty once the cell is left: the row is an amount outside VAT, in the zero
# base. An exempt advance invoice's rated rows become exempt on the user's word, and the focus goes back to the rows.
company
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Fak3
press "Nová faktura"
choose "textová"
press "OK"
choose druh FZV
type icoodb 25063677
choose "Typ" OS
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na školení"
type kcs 1000
type "DPH" 21
press "Nový řádek"
type "Text" "Poplatek"
type kcs 500
type "DPH" 21
type "DPH" ""
expect "DPH" ""
screenshot advance-emptied-rate
press "Uložení zápisu"
answer "Přejete si přepsat tyto sazby na \"OS\"?" Ano
expect page "Řádky"
expect table poh3r nazev dan kcs
  "Záloha na školení" OS 1000.00
  "Poplatek" "" 500.00
expect table poh3 doklad ex zakladosv zaklad0 zaklad22 dan22 kcs
  26200001 OS 1000.00 500.00 0.00 0.00 1500.00
screenshot advance-exempt-rewritten

# The print shows the exempt and the zero base apart.
page "Faktura"
press "Tisk"
answer "Přesto fakturu tisknout?" Ano
choose "PDF"
type "Soubor" "$TMP/zaloha"
press "OK"
expect file "$TMP/zaloha.pdf" "Záloha na školení" "Poplatek" "Rekapitulace DPH" "osvobozeno 1 000,00 0,00 1 000,00" "0% 500,00 0,00 500,00" "K úhradě 1 500,00 CZK"

# An issued invoice's emptied rate reads "0" once its cell is left.
open Fak1
press "Nová faktura"
choose "textová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type kcs 1000
type "DPH" 21
type "DPH" ""
expect "DPH" 0
