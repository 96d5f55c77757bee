# Two workstations run the customer run one after the other. The first cannot pay an invoice that the second is
# editing: it names that receipt with the reason and pairs the others. The second, done with the invoice, runs it
# again and pairs the receipt left; a third run changes nothing, and no invoice is paid twice.
given cisico ico=25063677 nazev="Alfa s.r.o."
include three-receipts.steps
workstation 2
open Poh1
page "Přehled"
row 2
press "Oprava faktury"

workstation 1
menu "Pohledávky" "Saldokonto odběratelů"
expect message "Záznam Evidence vydaných faktur právě někdo mění."
expect table bankar sparovano spardoklad
  ano 26100001
  ne  ""
  ano 26100003
expect table poh1 doklad zaplkcs
  26100001 100.00
  26100002   0.00
  26100003 100.00

workstation 2
press "Obnovení původního stavu"
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1p zapldoklad zaplkcs
  1 100.00
  2 100.00
  3 100.00

workstation 1
menu "Pohledávky" "Saldokonto odběratelů"
expect table bankar sparovano spardoklad
  ano 26100001
  ano 26100002
  ano 26100003
expect table poh1 doklad zaplkcs zaplaceno
  26100001 100.00 ano
  26100002 100.00 ano
  26100003 100.00 ano
expect table poh1p zapldoklad zaplkcs
  1 100.00
  2 100.00
  3 100.00
