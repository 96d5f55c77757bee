# A receipt that another workstation is editing is left and named once the window has closed; the run pairs the
# others, and the next run, once the receipt is free, pairs it too.
given cisico ico=25063677 nazev="Alfa s.r.o."
include three-receipts.steps
workstation 2
open Banka
page "Přehled"
row 2
press "Oprava zápisu"

workstation 1
menu "Pohledávky" "Saldokonto odběratelů"
expect message "Záznam Bankovní výpisy 2 právě někdo mění."
expect table bankar sparovano
  ano
  ne
  ano

workstation 2
press "Obnovení původního stavu"

workstation 1
menu "Pohledávky" "Saldokonto odběratelů"
expect table bankar sparovano
  ano
  ano
  ano
expect table poh1 zaplkcs zaplaceno
  100.00 ano
  100.00 ano
  100.00 ano
