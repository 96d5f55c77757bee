# With stock rows priced in a price group, an advance invoice's customer is picked among the partners of that group.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 censkup=1
given cisico ico=45274649 nazev="Beta a.s." censkup=2
given sklkarta sklad=1 typ=1 oznaceni=SROUB nazev="Šroub M8" mjp=ks dph=21 stavpj=1000 cenapj0=4 cenapj1=10 predkd=604000
open Fak3
press "Nová faktura"
choose "dle skladové karty"
press "OK"
choose druh FZV
pick icoodb
expect list "Název"
  "Alfa s.r.o."
  "Beta a.s."
press "Storno"
type icoodb 25063677
page "Řádky"
key Ctrl+R
type "Označení" SROUB
type "Počet" 10
page "Faktura"
pick icoodb
expect list "Název"
  "Alfa s.r.o."
press "Storno"
