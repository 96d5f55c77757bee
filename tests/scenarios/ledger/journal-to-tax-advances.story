# A journal entry of a tax advance, as the take-over labels it, leads by F9 to the register of tax advances at that
# advance.
given uct2 druh=DZ doklad=DZ25002 obdobi=11 datum=5.11.2025 datpripad=5.11.2025 obsah="Záloha na pergolu" kcs=1000 schvaleno=ano rucne=ano zdroj="Daňové zálohy"
given danzal doklad=DZ25001 pv=P datum=1.11.2025 kdo="Gama s.r.o." mena=CZK kurz=1 castka=500 kcs=500
given danzal doklad=DZ25002 pv=P datum=5.11.2025 kdo="Beta a.s." mena=CZK kurz=1 castka=1000 kcs=1000 id_denik=1
given danzal doklad=DZ25003 pv=P datum=9.11.2025 kdo="Beta a.s." mena=CZK kurz=1 castka=200 kcs=200

menu "Účetnictví" "Účetní deník"
page "Doklad"
expect "Zdroj" "Daňové zálohy"
jump "Číslo dokladu"
expect window "Evidence daňových záloh"
expect current "Doklad" DZ25002
expect current "Firma" "Beta a.s."
screenshot journal-to-tax-advance
