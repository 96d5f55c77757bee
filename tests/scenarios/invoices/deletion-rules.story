# An invoice leaves the archive by the same rule of age as its correction, judged by the invoice's road: below level
# 55 only an invoice of the working date or later is deleted.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
date 05.03.2026
include invoice.steps
change poh1 doklad=26100001 set stara=ano archiv=ano starde=ano
date 10.03.2026

user Eva 50
menu "Pohledávky" "Archiv" "Vydané faktury"
find 26100001
press "Vymazání faktury"
expect message "povolují opravovat pouze dnešní zápisy"
expect table poh1 doklad
  26100001

user Petr 60
menu "Pohledávky" "Archiv" "Vydané faktury"
find 26100001
press "Vymazání faktury"
answer "vymazat" Ano
expect table poh1 doklad
