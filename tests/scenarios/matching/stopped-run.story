# A run stopped half-way leaves the receipts that it reached wholly paired and paid, and the rest untouched; the next
# run pairs the rest and pays nothing twice. In full books it posts nothing.
given cisico ico=25063677 nazev="Alfa s.r.o."
include three-receipts.steps
stop run after 2
menu "Pohledávky" "Saldokonto odběratelů"
expect message "Uloženo dokladů: 2"
expect table bankar sparovano spardoklad
  ano 26100001
  ano 26100002
  ne  ""
expect table banka doklad druh sparovano
  1 BFV ano
  2 BFV ano
  3 BP  ne
expect table poh1 doklad zaplkcs zaplaceno
  26100001 100.00 ano
  26100002 100.00 ano
  26100003   0.00 ne
expect table poh1p zapldoklad zaplkcs
  1 100.00
  2 100.00
expect table uct2 doklad

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 100.00 ano
  26100002 100.00 ano
  26100003 100.00 ano
expect table poh1p zapldoklad zaplkcs
  1 100.00
  2 100.00
  3 100.00
expect table uct2 doklad
