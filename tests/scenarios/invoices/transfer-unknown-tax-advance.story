# An invoice from a package that deducts a tax advance which this company does not keep arrives with its deduction
# and amounts as they were, the deduction no longer linked to any advance, and its neighbour with it.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given danzal doklad=DZ1 pv=P ico=25063677 zaplaceno=1.3.2026 mena=CZK kurz=1 kcs=242 castka=242 zaklad2=200 dan2=42
open Poh1
include invoice.steps
page "Zálohy"
press "Oprava faktury"
press "Nový řádek"
type "Č.dokladu" DZ1
press "Uložení zápisu"
page "Přehled"
include invoice.steps
expect table poh1 doklad kcs zalohakcs
  26100001 968.00 242.00
  26100002 1210.00 0.00
given file $TMP/faktury/obsah.txt
  Faktury
page "Přehled"
press "Uložení do souboru"
file $TMP/faktury
expect message "Počet uložených záznamů: 2"

company
open Poh1
press "Přihrání ze souboru"
file $TMP/faktury
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad kcs zalohakcs
  26100001  968.00 242.00
  26100002 1210.00   0.00
expect table poh1dz dokladdz id_danzal kc
  "" 0 242.00
