# Who may edit and delete a received advance invoice, what its save checks, and what a copy keeps.
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad22=100 dan22=21 zaklad22c=100 dan22c=21 kcs=121 castka=121
given zav3 doklad=FZ2 druh=FZP datum=10.3.2026 dosla=10.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=222 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem kcs=50 castka=50 zaklad0=50 zaklad0c=50 zaplkcs=50 zaplcastka=50 zaplaceno=ano zrusena=ano
given zav3p zapldatum=10.3.2026 zaplzpusob=Banka zapldoklad=7 zaplkcs=50 zaplcastka=50

# Below level 60 only the invoices of the working day or later; there is no rule by month.
user Eva 50 Zav1=50
menu "Závazky" "Evidence přijatých zálohových faktur"
sort "Č.faktury"
page "Přehled"
find FZ1
press "Oprava faktury"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
user Jana 55 Zav1=55
menu "Závazky" "Evidence přijatých zálohových faktur"
sort "Č.faktury"
page "Přehled"
find FZ1
press "Oprava faktury"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
page "Přehled"
find FZ2
press "Oprava faktury"
press "Obnovení původního stavu"
user Petr 60 Zav1=60
menu "Závazky" "Evidence přijatých zálohových faktur"
sort "Č.faktury"
page "Přehled"
find FZ1
press "Oprava faktury"
press "Obnovení původního stavu"

# Only a cancelled invoice is deleted, and not while it has payments.
press "Vymazání faktury"
expect message "Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!"
page "Přehled"
find FZ2
press "Vymazání faktury"
expect message "Doklad má zapsané platby, a proto ho nelze vymazat."
expect table zav3 doklad
  FZ1
  FZ2

# The claim has to fit the type, and a missing symbol is asked about.
page "Přehled"
find FZ1
press "Oprava faktury"
choose "Nárok" 4
write "Var.symbol" ""
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol" Ne
expect focus "Var.symbol"
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol" Ano
expect message "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"
choose "Typ" ZV
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol" Ano
expect table zav3 doklad=FZ1 ex narok variabil
  ZV 4 ""

# A copy is a new, unpaid invoice of the working day with the same symbol and breakdown.
page "Přehled"
find FZ2
press "Kopie zápisu"
expect "Datum" 10.03.2026
expect "Vystavena" ""
expect "Zrušena" ne
write "Splatnost" 24.3.2026
press "Uložení zápisu"
expect table zav3 doklad=FZ2600001 variabil kcs zaklad0 zaplkcs zaplaceno zrusena
  222 50.00 50.00 0.00 ne ne
expect table zav3p zaplkcs
  50.00

# A payment without a paying document is the user's own: typed by hand, and deleted again.
page "Platby"
press "Nový řádek"
type "Datum" 10.3.2026
type "Částka" 20
expect "Zaplaceno Kč" "20,00"
press "Uložení zápisu"
expect table zav3 doklad=FZ2600001 zaplkcs zaplcastka
  20.00 20.00
press "Vymazání řádku"
press "Uložení zápisu"
expect table zav3 doklad=FZ2600001 zaplkcs zaplcastka
  0.00 0.00
expect table zav3p zaplkcs
  50.00

# A stored invoice takes another kind as it stands: its number, type and claim stay.
given cisdokl druh=FZO skupina=FP nazev="Záloha mimo DPH" cisrada=FZP ex2=OS narok2=0
page "Přehled"
find FZ1
press "Oprava faktury"
expect enabled "Druh"
type "Druh" FZO
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol" Ano
expect table zav3 doklad=FZ1 druh ex narok
  FZO ZV 4
