# In the accounting edition the job of a general document's row is typed: the detail's job button is disabled, as the
# header's job is, and a job typed is taken all the same.
setting llParKoltUcto ano
given zak1 zakazka=Z2 popis="Rozpracovaná"
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
page "Položky"
press "Detail řádku"
expect disabled "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
type "Zakázka" Z2
expect "Zakázka" Z2
