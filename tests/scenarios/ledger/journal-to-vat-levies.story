# A journal entry of a VAT levy or claim, as the take-over labels it, leads by F9 to the document of the levy.
given uct2 druh=SV doklad=SV25002 obdobi=11 datum=30.11.2025 datpripad=30.11.2025 obsah="Samovyměření dovozu" kcs=210 schvaleno=ano zdroj="Odvody/nároky DPH" rucne=ano
given dph_odna doklad=SV25001 druh=SV pv=X datum=15.11.2025 kdo="Omega GmbH" zaklad2=500 dan2=105 castka=500 castka_dan=105
given dph_odna doklad=SV25002 druh=SV pv=X datum=30.11.2025 kdo="Omega GmbH" zaklad2=1000 dan2=210 castka=1000 castka_dan=210 id_denik=1

menu "Účetnictví" "Účetní deník"
page "Doklad"
expect "Zdroj" "Odvody/nároky DPH"
jump "Číslo dokladu"
expect current "Doklad" SV25002
expect current "Firma" "Omega GmbH"
expect hidden "Uložení zápisu" "Obnovení původního stavu"
screenshot journal-to-vat-levy
