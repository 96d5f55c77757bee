# A contributory organisation's attachment 5 of its statements comes over from the predecessor with its lines and
# their long texts; its list shows them as they came, and nothing in it changes them.
setting nVrkTypOrg 2
given pri5 rok=2025 nazev="Příloha č. 5 k účetní závěrce"
given pri5e radek=A.1 nazev="Informace podle § 7 odst. 5 zákona" kcs=0 e_t="Účetní jednotka nemá podstatné změny."
given pri5e radek=A.4 nazev="Informace o výši poskytnutých dotací" kcs=125000 e_t="Dotace od zřizovatele na provoz."

open Pri5
expect window "Příloha 5"
expect list "Rok" "Název"
  2025 "Příloha č. 5 k účetní závěrce"
expect hidden "Uložení zápisu" "Obnovení původního stavu" "Nový řádek"
page "Řádky"
expect list "Řádek" "Název" "Částka"
  A.1 "Informace podle § 7 odst. 5 zákona" 0,00
  A.4 "Informace o výši poskytnutých dotací" "125 000,00"
row 2
expect shown "Dotace od zřizovatele na provoz."
screenshot attachment-five-rows
