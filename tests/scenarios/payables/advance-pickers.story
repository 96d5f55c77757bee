# The cash book and the general documents pick a received advance invoice to pay from its own window; a cancelled one
# is not offered, and without automatic posting tax records write no expected entry.
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad0=300 zaklad0c=300 kcs=300 castka=300
given zav3 doklad=FZ3 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=222 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav3 doklad=FZ2 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=100 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad0=50 zaklad0c=50 kcs=50 castka=50 zrusena=ano
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
press "ZAL.."
expect list "Č.faktury" "Variab.s."
  FZ1 111
  FZ3 222
screenshot advance-picker-symbol-first
press "OK"
expect "s dokladem" FZ1
expect "Celkem Kč" "300,00"
press "Uložení zápisu"
expect table zav3 doklad zaplkcs zaplaceno
  FZ1 300.00 ano
  FZ3   0.00 ne
  FZ2   0.00 ne

menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "P/V/N" V
right-click "ZAL.."
expect list "Č.faktury"
  FZ3
press "OK"
expect "s dokladem" FZ3
expect "Celkem Kč" "200,00"
page "Položky"
row 1
type md 314000
type d 321000
press "Uložení zápisu"
expect table zav3 doklad zaplkcs zaplaceno
  FZ1 300.00 ano
  FZ3 200.00 ano
  FZ2   0.00 ne
expect table zav3p zaplzpusob zaplkcs
  Pokladna 300.00
  VÚD      200.00

company tax-records
setting lVrkAutoZav ne
given cisico ico=25063677 nazev="Alfa s.r.o."
open Zav3
press "Nová faktura"
type "Druh" FZP
type "Dodavatel" 25063677
type "Var.symbol" 333
type "Vystavena" 10.3.2026
page "Rozpis"
type "Základ 0 %" 80
press "Uložení zápisu"
expect table uct9 doklad
expect disabled "Zaúčtování"

# Without the right to the postings the page stays closed, also after an undo.
setting lVrkAutoZav ano
user Jana 60 Uct=0
open Zav3
expect disabled "Zaúčtování"
press "Oprava faktury"
press "Obnovení původního stavu"
expect disabled "Zaúčtování"
