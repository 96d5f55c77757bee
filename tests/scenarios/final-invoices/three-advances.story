# One final invoice takes three advance invoices of a customer at two rates, and deducts what each payment paid.
setting lVrkObjUpoKred ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677 lkredity=ano kredityp=1000 ucet=123456789/0800
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Projekt"
type kcs 1000
press "Uložení zápisu"
press "Nová faktura"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Materiál"
type "DPH" 12
type kcs 2000
press "Nový řádek"
type "Text" "Doprava"
type kcs 500
press "Uložení zápisu"
press "Nová faktura"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Materiál"
type "DPH" 12
type kcs 3000
press "Uložení zápisu"
expect table poh3 doklad kcs
  26200001 1210.00
  26200002 2845.00
  26200003 3360.00

# The first two are paid by one bank entry each; the second gave a tax document.
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 1210
press "Uložení zápisu"
press "Nový zápis"
type "Č.výpisu" 2
type "Zaplaceno" 10.3.2026
press "ZAL.."
row 2
press "OK"
type "Částka" 2845
press "Uložení zápisu"
given danzal doklad=ZD2 pv=P ico=25063677 kdo="Alfa s.r.o." zaplaceno=10.3.2026 mena=CZK kurz=1 kcs=2845 castka=2845 zaklad2=500 dan2=105 zaklad1=2000 dan1=240
change bankar spardoklad=26200002 set danzal=ano dokladdz=ZD2

open Poh1
press "Nová faktura"
choose "dle více zálohových faktur (z Pohledávek)"
press "OK"
press "OK"
press "Označit vše"
screenshot final-several-mark
press "OK"
# The third is unpaid, beyond the credit that the customer may still draw; the invoice is made all the same.
expect message "Odběratel překroči svůj kredit!"
expect "Zálohová fa" příloha
page "Řádky"
expect list "Text" "Kč bez DPH"
  Projekt "1 000,00"
  Materiál "2 000,00"
  Doprava 500,00
  Materiál "3 000,00"
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  1 "1 210,00"
  ZD2 "2 845,00"
screenshot final-several-deductions
press "Uložení zápisu"
expect table poh1 doklad typfa zakladkcs zalohakcs kcs zaplaceno
  26100001 19 7415.00 4055.00 3360.00 ne
# The advance invoices give no bank account of the customer; the partner register does.
expect table poh1 ucet
  123456789/0800
expect table poh1dz dokladfa bapoza dokladdz zaklad0 zaklad2 dan2 zaklad1 dan1 kc
  26100001 B 1 1210.00 0.00 0.00 0.00 0.00 1210.00
  26100001 Z ZD2 0.00 500.00 105.00 2000.00 240.00 2845.00
expect table poh1z zalohy
  26200001
  26200002
  26200003
expect table poh3 doklad konecnafa
  26200001 26100001
  26200002 26100001
  26200003 26100001
expect table bankar spardoklad doklad_fa
  26200001 26100001
  26200002 ""
# They may be chosen again, and the list says which final invoice each has.
press "Nová faktura"
choose "dle více zálohových faktur (z Pohledávek)"
press "OK"
press "OK"
screenshot final-several-again
press "Storno"
# Without the deduction of an advance invoice's payment the invoice is no longer that advance invoice's final
# invoice; one whose payment it never deducted stays as its save made it.
press "Oprava faktury"
page "Zálohy"
row 2
press "Vymazání řádku"
press "Uložení zápisu"
expect table poh3 doklad konecnafa
  26200001 26100001
  26200002 ""
  26200003 26100001
# Deducting it again, the invoice is its final invoice again.
press "Oprava faktury"
page "Zálohy"
press "Nový řádek"
type "Č.dokladu" ZD2
press "Uložení zápisu"
expect table poh3 doklad konecnafa
  26200001 26100001
  26200002 26100001
  26200003 26100001
# Deleted, it is the final invoice of none; a number that names another invoice stays.
change poh3 doklad=26200003 set konecnafa=26100009
change poh1 doklad=26100001 set stara=ano archiv=ano starde=ano
menu "Pohledávky" "Archiv" "Vydané faktury"
find 26100001
press "Vymazání faktury"
answer "vymazat" Ano
expect table poh3 doklad konecnafa
  26200001 ""
  26200002 ""
  26200003 26100009
expect table bankar spardoklad doklad_fa
  26200001 ""
  26200002 ""
