# A text advance invoice is invoiced in two halves: each deducts its part of the tax advance, and nothing is deducted
# twice.
include paid-advance.steps
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
screenshot final-invoice-types
press "OK"
expect window "Zadejte číslo textové zálohové faktury:"
screenshot final-invoice-pick
press "OK"
write "Koeficient" 0,5
screenshot final-invoice-share
press "OK"
expect "Odběratel" 25063677
expect "Zálohová fa" 26200001
page "Řádky"
expect list "Text" "Kč bez DPH"
  "Záloha na stavební práce" "5 000,00"
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  ZD1 "6 050,00"
screenshot final-invoice-advances
press "Uložení zápisu"
expect table poh1 doklad typfa zakladkcs zalohakcs kcs zaplaceno
  26100001 18 6050.00 6050.00 0.00 ano
expect table poh3 doklad konecnafa zaplkcs
  26200001 26100001 12100.00

# The second half deducts the rest of the tax advance.
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 0,5
press "Uložení zápisu"
expect table poh1dz dokladfa bapoza dokladdz zaklad2 dan2 kc
  26100001 Z ZD1 5000.00 1050.00 6050.00
  26100002 Z ZD1 5000.00 1050.00 6050.00
expect table danzal doklad cerpkcs cerpano
  ZD1 12100.00 ano
expect table poh3 doklad konecnafa
  26200001 26100002

# A third part would bill more than the advance invoice is for, which the user is told of and confirms; it finds
# nothing left to deduct, and asks the whole amount; the tax advance stands at nought.
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
expect shown "Už ji fakturují: 26100001, 26100002 (12 100,00 CZK)."
write "Koeficient" 0,5
press "OK"
answer "už byla vyfakturována fakturami 26100001, 26100002 v částce 12 100,00 CZK" "Ne"
expect window "Vytvoření faktury"
press "OK"
answer "Přesto pokračovat?" "Ano"
expect "K úhradě" "6 050,00"
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  ZD1 "0,00"
press "Obnovení původního stavu"

# The advance invoice stays locked from the pick until the new invoice is saved or undone.
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
write "Koeficient" 1
press "OK"
answer "Přesto pokračovat?" "Ano"
workstation 2
open Poh3
press "Oprava faktury"
expect message "právě někdo mění"
workstation 1
press "Obnovení původního stavu"
workstation 2
press "Oprava faktury"
press "Obnovení původního stavu"
