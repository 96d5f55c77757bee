# The job of a general document's row offers the open jobs on a left click and every job on a right click, and its
# button says so.
given zak1 zakazka=Z1 popis="Hotová" splneno=01.03.2026 stav=Ukončená
given zak1 zakazka=Z2 popis="Rozpracovaná"
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
page "Položky"
press "Detail řádku"
press "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
expect window "Vyhledejte zakázku:"
expect list Doklad
  Z2
press "Storno"
right-click "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
expect list Doklad
  Z1
  Z2
press "OK"
expect "Zakázka" Z1
