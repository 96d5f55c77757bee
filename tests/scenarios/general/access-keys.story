# The labels of the claim, the supply code and the partner's name carry access keys that move the focus to their
# fields, and the job's "..." says which jobs each mouse button offers.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "Typ" U5
key Alt+A
expect focus "Název firmy"
key Alt+N
expect focus "Nárok"
key Alt+K
expect focus "Kód plnění"
key Alt+Á
expect focus "Název firmy"
expect enabled "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
