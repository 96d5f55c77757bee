# Set-offs travel with their journal documents to another company, where they wait unpaired for the matching runs.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
open Zap1
press "Nový zápis"
choose "P/V" P
type "Druh" ZP
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
press "Uložení zápisu"
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů"

company
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
open Zap1
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zapoc1 doklad pv druh kcs sparovano sparevid
  Z-1 P ZP 1000.00 ne ""
expect table poh1 zaplkcs zaplaceno
  0.00 ne
expect table uct2r md d kcs
  395000 311000 1000.00
