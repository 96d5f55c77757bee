# A foreign invoice deducts an advance that was received at another rate.
include customer.steps
given danzal doklad=DZ1 pv=P ico=25063677 zaplaceno=1.3.2026 mena=EUR kurz=24 kcs=2904 castka=121 zaklad2=2400 dan2=504
given cenik typ=6 oznaceni=HOD nazevz="Hodina práce" mjp=hod dph=21 cenapj=450 mena=EUR cenapjc=20
open Poh1
press "Nová faktura"
choose "jednoduchá ceníková (z Pohledávek)"
choose "Měna" EUR
type "Kurz" 25
press "OK"
type icoodb 25063677
page "Řádky"
press "Detail řádku"
press "Detail řádku"
key Ctrl+R
type "Označení" HOD
type "Počet" 10
expect "EUR bez DPH" "200,00"
tick "Přepočet z CZK"
key Ctrl+R
type "Označení" HOD
type "Počet" 1
expect "EUR bez DPH" "18,00"
page "Zálohy"
press "Nový řádek"
type "Č.dokladu" DZ1
expect "Celkem EUR" "121,00"
screenshot foreign-advances
# The bases in crowns that remain are balanced against the advance and the total: they are shown, not typed.
page "Rozpis"
expect disabled zakzal22
page "Řádky"
expect "K úhradě v měně" "142,78"
screenshot foreign-rows
press "Uložení zápisu"
expect table uct2r md d kcs
  311000 602000  5000.00
  311000 602000   450.00
  311000 602000  -100.00
  311000 343021   619.50
  311000 324000 -2400.00
page "Zaúčtování"
expect "Zaúčtováno" "3 569,50"
expect "Celkem doklad" "3 569,50"

# In the accounting currency the same advance is deducted at its own worth.
press "Oprava faktury"
page "Faktura"
choose mena CZK
page "Zálohy"
expect zalohakcs "2 904,00"
expect table danzal cerpcast cerpano
  121 ano
