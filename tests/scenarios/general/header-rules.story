# The ticks of exchange and rounding differences exclude each other, and a document outside VAT has no VAT at all.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "Typ" D1
type zaklad0 -50
tick KR
answer "Doklad obsahuje 1 záporných základů 0. Chcete je převézt na kladné hodnoty?" Ano
expect zaklad0 "50,00"
expect "Celkem Kč" "50,00"
expect disabled HV
tick Ztráta
untick KR
expect Ztráta ne
expect enabled HV

choose "P/V/N" N
expect hidden "FAK.." Typ Nárok KR HV "Uplat.odpočtu"
expect "Dat.úč.případu" 10.03.2026
screenshot general-outside-vat
page "Položky"
row 1
type md 548000
type d 325000
press "Uložení zápisu"
expect table uct5 pv ex narok kr kcs
  N "" "" ne 50.00
