# Invoices go to another installation with their rows, payments and postings; there they deduct its tax advances.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given danzal doklad=DZ1 pv=P ico=25063677 zaplaceno=1.3.2026 mena=CZK kurz=1 kcs=242 castka=242 zaklad2=200 dan2=42
open Poh1
include invoice.steps
page "Zálohy"
press "Oprava faktury"
press "Nový řádek"
type "Č.dokladu" DZ1
page "Platby"
press "Nový řádek"
type "Způsob" Banka
type "Částka" 500
press "Uložení zápisu"
expect table poh1 doklad kcs zaplkcs
  26100001 968.00 500.00
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 1"

# The other installation knows neither the customer nor the invoice, and has its own advance of that number.
company
given danzal doklad=DZ1 pv=P ico=25063677 zaplaceno=1.3.2026 mena=CZK kurz=1 kcs=242 castka=242 zaklad2=200 dan2=42
open Poh1
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect list "Č.faktury" "Odběratel" "Částka Kč" "Zbývá Kč"
  26100001 "Alfa s.r.o." "968,00" "468,00"
expect table poh1 doklad kcs zaplkcs zalohakcs
  26100001 968.00 500.00 242.00
expect table poh1r nazev kcs
  "" 1000.00
expect table poh1p zaplzpusob zaplkcs
  Banka 500.00
expect table cisico ico nazev
  25063677 "Alfa s.r.o."
expect table danzal doklad cerpkcs cerpano
  DZ1 242.00 ano
expect table uct2r md d kcs
  311000 602000 1000.00
  311000 343021  168.00
  311000 324000 -200.00
