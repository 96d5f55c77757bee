# The partner's name answers to both of its access keys, and the job's "..." says which jobs each mouse button offers.
# The claim's and the supply code's own letters, N and K, belong to the main menus, which keep their letters in every
# window: those labels take no letter of theirs.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "Typ" U5
key Alt+A
expect focus "Název firmy"
key Alt+Á
expect focus "Název firmy"
expect enabled "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
