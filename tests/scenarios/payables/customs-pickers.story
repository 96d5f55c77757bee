# The cash book and the general documents pick a customs declaration to pay from its own window; the payment goes to
# the customs office. A declaration in euros is still owed in crowns.
given cisico ico=00001 nazev="Celní úřad Praha"
given zav_jcd doklad=FP1 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icocel=00001 nazcel="Celní úřad Praha" variabil=111 ex=EX narok=1 foruhr=Převodem clo=300 kcs=300
given zav_jcd doklad=FP2 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icocel=00001 nazcel="Celní úřad Praha" variabil=222 ex=EX narok=1 foruhr=Převodem clo=200 mena=EUR kurz=25 kcs=200
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
press "JSD.."
expect list "Variab.s." "Číslo JSD" "Celnice" "Zbývá Kč"
  111 FP1 "Celní úřad Praha" "300,00"
  222 FP2 "Celní úřad Praha" "200,00"
screenshot customs-picker
press "OK"
expect "s dokladem" FP1
expect "Celkem Kč" "300,00"
press "Uložení zápisu"
expect table zav_jcd doklad zaplkcs zaplaceno
  FP1 300.00 ano
  FP2   0.00 ne
expect table zavp_jcd zaplzpusob zaplkcs
  Pokladna 300.00

menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "P/V/N" V
right-click "JSD.."
expect list "Číslo JSD"
  FP2
press "OK"
expect "s dokladem" FP2
expect "Celkem Kč" "200,00"
page "Položky"
row 1
type md 321000
type d 211000
press "Uložení zápisu"
expect table zav_jcd doklad zaplkcs zaplaceno
  FP1 300.00 ano
  FP2 200.00 ano

# The payments that money documents wrote are theirs: the declaration's window does not take them away.
menu "Závazky" "Evidence JSD"
page "Platby"
press "Oprava JCD"
press "Vymazání řádku"
expect message "Změnit nebo vymazat ji lze jen tam."
press "Obnovení původního stavu"
