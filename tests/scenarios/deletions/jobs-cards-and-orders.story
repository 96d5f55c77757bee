# A job, an asset card and a received order are deleted with what hangs on them, or refused with their register's
# warning, which leaves every record as it was.
given cisskl sklad=1 nazev="Hlavní sklad"
given skl1 sklad=1 material=DESKA nazev="Deska dubová" mer_jed=ks rezerva=0
given obj1 doklad=O1 sklad=1 vykryto=ne
given obj1r material=DESKA nazev="Deska dubová" pocet=3
given obj1 doklad=O2 sklad=1 vykryto=ano
given obj1r material=DESKA nazev="Deska dubová" pocet=2
given maj1 invent=0001 nazev="Obráběcí stroj"
given maj1z datum=1.2.2026 kcs=1000
given maj1 invent=0002 nazev="Soustruh" datvyr=1.3.2026
given maj1z datum=1.2.2026 kcs=2000
given zak1 zakazka=Z1 popis="Přestavba haly"
given zak1 zakazka=Z2 popis="Oprava střechy"

# An order not yet fulfilled stays with its rows; a fulfilled one goes with its rows.
open Obj1
row 1
press "Vymazání dokladu"
expect window "Mazání objednávky"
expect message "Objednávka dosud není vykryta a nejde smazat"
expect table obj1r pocet
  3.0000
  2.0000
row 2
press "Vymazání dokladu"
answer "vymazat" Ano
expect table obj1 doklad
  O1
expect table obj1r pocet
  3.0000
press "Zavření evidence"

# A card that has not been disposed of stays with its rows; a disposed one goes with them.
open Maj1
row 1
press "Vymazání karty"
expect window "Evidence majetku"
expect message "Tento majetek nebyl dosud vyřazen. Kartu nelze vymazat!"
row 2
press "Vymazání karty"
answer "vymazat" Ano
expect table maj1 invent
  0001
expect table maj1z kcs
  1000.00
press "Zavření evidence"

# A job is deleted once the user agrees, and stays when he does not.
open Zak1
row 2
press "Vymazání zakázky"
answer "vymazat" Ne
expect table zak1 zakazka
  Z1
  Z2
press "Vymazání zakázky"
answer "vymazat" Ano
expect table zak1 zakazka
  Z1
