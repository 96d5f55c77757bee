# The save of an invoice names each fault in the order of its checks, after the question of the missing customer;
# a No to that question alone keeps the invoice from being saved.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Fak1
press "Nová faktura"
choose "textová faktura"
press "OK"
type "Středisko" QQ
expect window "Vyhledejte středisko:"
press "Storno"
type "Zakázka" Z9
expect window "Vyhledejte zakázku:"
press "Storno"
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type kcs 1000
press "Uložení zápisu"
answer "Není zadán odběratel, chcete pokračovat?" Ano
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Zakázka nebyla nalezena v Evidenci zakázek!"
expect table poh1 doklad
page "Faktura"
type "Středisko" ""
answer "Promítnout změnu do řádků" Ne
type "Zakázka" ""
answer "Promítnout změnu do řádků" Ne
press "Uložení zápisu"
answer "Není zadán odběratel, chcete pokračovat?" Ne
expect table poh1 doklad
press "Uložení zápisu"
answer "Není zadán odběratel, chcete pokračovat?" Ano
expect table poh1 doklad stred zakazka kcs
  26100001 "" "" 1210.00
