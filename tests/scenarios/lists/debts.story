# Receivables and payables without rows are entered by hand, numbered and posted.
given cisico ico=25063677 nazev="Alfa s.r.o." kredityp=10000
change kurzy mena=EUR set devizy=24.335
menu "Závazky" "Evidence přijatých faktur"
press "Nový zápis"
press "Uložení zápisu"
expect message "Druh dokladu musí být vyplněn!"
type druh FP
expect doklad FP2600001
type "IČO" 25063677
type variabil 2026017
type predmet "Servis"
type mena EUR
type "Základ základní" 100,01
screenshot received-invoice
press "Uložení zápisu"
expect table zav1 nazdod castka kcs zaklad22 dan22 zaplaceno
  "Alfa s.r.o." 121.01 2944.78 2433.74 511.04 ne
expect table uct2r md d kcs
  518000 321000 2433.74
  343021 321000  511.04

# A correction is posted anew, and a deletion takes the posting along.
press "Oprava zápisu"
expect disabled druh zaplkcs zaplaceno
type mena CZK
press "Uložení zápisu"
expect table uct2r kcs
  100.01
  21.00
press "Vymazání zápisu"
answer "Opravdu" Ano
expect table uct2r kcs

# A payable's tax is rounded as the company rounds a typed breakdown.
setting lVrkZaokrDph ano
setting nVrkZaokrDph 4
menu "Závazky" "Evidence přijatých faktur"
press "Nový zápis"
type druh FP
type "IČO" 25063677
type "Základ základní" 101
expect dan22c "21,00"
