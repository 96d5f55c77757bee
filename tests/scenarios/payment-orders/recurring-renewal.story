# Opening the preparation of recurring payables moves each card on to its current instalment, on its own: a card that
# another workstation is editing is told once and stays as it was, and the others are renewed.
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=19-2000145399/0800
given zav4 evidcis=NAJ-1 variabil=4001 ico=25063677 firma="Alfa s.r.o." nazev="Nájem" druh=OP ex=D1 narok=1 splatkauhr=5000 prvsplatka=31.1.2026 perioda=měsíc zaplsplat=1 foruhr="Převodní příkaz" odeslano=ano
given zav4 evidcis=NAJ-2 variabil=4002 ico=25063677 firma="Alfa s.r.o." nazev="Nájem" druh=OP ex=D1 narok=1 splatkauhr=3000 prvsplatka=31.1.2026 perioda=kvartál zaplsplat=1 foruhr="Převodní příkaz" odeslano=ano
given zav4 evidcis=NAJ-3 variabil=4003 ico=25063677 firma="Alfa s.r.o." nazev="Nájem" druh=OP ex=D1 narok=1 splatkauhr=1000 prvsplatka=31.1.2026 perioda=rok zaplsplat=0 foruhr="Převodní příkaz" odeslano=ano

workstation 2
open Zav4
row 2
page "Karta"
press "Oprava zápisu"

workstation 1
open zav4_uhr
expect message "Nepodařilo se zamknout danou větu. Operace nebude dokončena."
expect list "Evid.číslo" "Splatnost"
  NAJ-1 28.02.2026
  NAJ-2 ""
  NAJ-3 31.01.2026
expect table zav4 evidcis odeslano splatnost
  NAJ-1 ne 28.2.2026
  NAJ-2 ano ""
  NAJ-3 ne 31.1.2026
press "Storno"
