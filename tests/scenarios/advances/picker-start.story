# A payment's picker of advance invoices opens on what is still to pay of the symbol or the customer typed, and with
# nothing typed on the first in the order of symbols.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=45274649 nazev="Beta a.s."
given poh3 doklad=26200001 variabil=5001 typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." druh=FZV splatnost=20.3.2026 mena=CZK kurz=1 datum=2.3.2026 vystavena=2.3.2026 kcs=1210 castka=1210 zaklad22=1000 dan22=210 zaklad22c=1000 dan22c=210 zaplkcs=1210 zaplcastka=1210 zaplaceno=ano
given poh3p zapldatum=5.3.2026 zaplzpusob=Banka zaplkcs=1210 zaplcastka=1210
given poh3 doklad=26200002 variabil=5001 typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." druh=FZV splatnost=20.3.2026 mena=CZK kurz=1 datum=3.3.2026 vystavena=3.3.2026 kcs=1210 castka=1210 zaklad22=1000 dan22=210 zaklad22c=1000 dan22c=210
given poh3 doklad=26200003 variabil=5002 typfa=7 icoodb=45274649 nazodb="Beta a.s." druh=FZV splatnost=20.3.2026 mena=CZK kurz=1 datum=4.3.2026 vystavena=4.3.2026 kcs=605 castka=605 zaklad22=500 dan22=105 zaklad22c=500 dan22c=105
given poh3 doklad=26200004 variabil=5003 typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." druh=FZV splatnost=20.3.2026 mena=CZK kurz=1 datum=5.3.2026 vystavena=5.3.2026 kcs=363 castka=363 zaklad22=300 dan22=63 zaklad22c=300 dan22c=63
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
expect current "Č.faktury" 26200001
screenshot advance-picker-nothing-typed
press "Storno"

# Of the two advance invoices of the symbol the paid one comes first, and the picker passes over it.
type "Variab.symbol" 5001
expect "s dokladem" 26200002
press "ZAL.."
expect current "Č.faktury" 26200002
screenshot advance-picker-symbol-typed
press "OK"
expect "s dokladem" 26200002
press "Obnovení původního stavu"

# A row is paired among the advance invoices of every customer, and opens on the first unpaid one of the entry's.
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "IČO" 25063677
type "Částka" 1210
page "Položky"
press "ZAL.."
expect list "Č.faktury" "IČO" "Zapl"
  26200001 25063677 ano
  26200002 25063677 ne
  26200003 45274649 ne
  26200004 25063677 ne
expect current "Č.faktury" 26200002
screenshot advance-picker-row-partner
press "OK"
expect "s dokladem" 26200002
press "Uložení zápisu"
expect table poh3 doklad zaplkcs zaplaceno
  26200001 1210.00 ano
  26200002 1210.00 ano
  26200003    0.00 ne
  26200004    0.00 ne

# The received twin in a cash row: the entry's supplier narrows the list, and the symbol typed opens it on its unpaid
# advance invoice.
given zav3 doklad=FZ1 druh=FZP datum=2.3.2026 dosla=2.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=7001 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad0=300 zaklad0c=300 kcs=300 castka=300 zaplkcs=300 zaplcastka=300 zaplaceno=ano
given zav3p zapldatum=5.3.2026 zaplzpusob=Banka zaplkcs=300 zaplcastka=300
given zav3 doklad=FZ2 druh=FZP datum=3.3.2026 dosla=3.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=7001 mena=CZK kurz=1 ex=D2 narok=1 foruhr=Převodem zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav3 doklad=FZ3 druh=FZP datum=4.3.2026 dosla=4.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." variabil=7002 mena=CZK kurz=1 ex=D3 narok=1 foruhr=Převodem zaklad0=100 zaklad0c=100 kcs=100 castka=100
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "IČO" 25063677
page "Položky"
type variabil 7001
answer "Mám jej přepsat?" Ano
press "ZAL.."
expect list "Č.faktury" "Zapl"
  FZ1 ano
  FZ2 ne
expect current "Č.faktury" FZ2
screenshot received-advance-picker-row
press "OK"
expect "s dokladem" FZ2
press "Uložení zápisu"
expect table zav3 doklad zaplkcs zaplaceno
  FZ1 300.00 ano
  FZ2 200.00 ano
  FZ3   0.00 ne
