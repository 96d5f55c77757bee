# A preliminary calculation keeps its attachments as the other registers do: the tool opens them over the
# calculation on show, and the overview marks the calculations that have some in its first column.
given zak2 doklad=K1 popis="Kuchyň" zakaznik="Alfa s.r.o." datum=10.03.2026 material=300 celkem=300
given zak2 doklad=K2 popis="Koupelna" zakaznik="Alfa s.r.o." datum=11.03.2026 material=500 celkem=500
given file $TMP/nabidka.txt
  Nabídka kuchyně
open Zak2
page "Přehled"
row 2
expect current "Č.kalkulace" K2
expect enabled "Přílohy"
press "Přílohy"
expect window "Přílohy"
press "Přidat…"
file $TMP/nabidka.txt
press "OK"
expect table media tabulka=ZAK2 soubor
  nabidka.txt
screenshot calculation-with-attachment
