# The pairing buttons of the rows of a bank entry and of a general document offer only the open documents of the
# document's partner, and none where that partner has nothing open.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=45274649 nazev="Beta a.s."
given cisico ico=11111111 nazev="Gama"
given poh2 doklad=OV1 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=501 kcs=1000
given poh2 doklad=OV2 druh=OV datum=2.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." variabil=502 kcs=500
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "IČO" 45274649
type "Částka" 10
page "Položky"
press "OST.."
expect list "Variab.s."
  502
press "Storno"
page "Doklad"
type "IČO" 11111111
page "Položky"
press "OST.."
expect list "Variab.s."
press "Storno"
press "FAK.."
expect list "Variab.s."
press "Storno"
press "Obnovení původního stavu"

menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
type "IČO" 25063677
page "Položky"
press "OST.."
expect list "Variab.s."
  501
press "Storno"
