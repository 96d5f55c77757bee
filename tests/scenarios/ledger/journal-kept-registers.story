# Where registers share a label of the journal, F9 leads to the one that holds the document posted under the entry:
# the issues from the stock and the performed services, the issued invoices and those of the older foreign register.
# The self-assessed VAT and the set-offs, whose windows are not named as their tables, are reached as well.
given uct2 doklad=V2 obdobi=03 datum=3.3.2026 datpripad=3.3.2026 zdroj="Výdej ze skladu" kcs=800 rucne=ano
given uct2r md=501000 d=132000 kcs=800
given uct2 doklad=VK2 obdobi=03 datum=4.3.2026 datpripad=4.3.2026 zdroj="Výdej ze skladu" kcs=600 rucne=ano
given uct2r md=311000 d=602000 kcs=600
given uct2 doklad=OD2 obdobi=03 datum=7.3.2026 datpripad=7.3.2026 zdroj="Odvody/nároky DPH" kcs=420 rucne=ano
given uct2r md=343021 d=343021 kcs=420
given uct2 doklad=Z-2 obdobi=03 datum=9.3.2026 datpripad=9.3.2026 zdroj="Provedené zápočty" kcs=1000 rucne=ano
given uct2r md=321000 d=311000 kcs=1000
given uct2 doklad=VZ2 obdobi=03 datum=9.3.2026 datpripad=9.3.2026 zdroj="Vydané faktury" kcs=245 rucne=ano
given uct2r md=311000 d=602000 kcs=245

given sklpoh doklad=V2 pv=V datum=3.3.2026 sklad=001 firma="Beta a.s." kcs=800 id_denik=1
given vyk2 doklad=VK1 datum=1.3.2026 zakazka=Z1 kcs=100
given vyk2 doklad=VK2 datum=4.3.2026 zakazka=Z2 kcs=600 id_denik=2
given vyk2r vykon=MONT nazev="Montáž" pocet=2 kcs=600
given dph_odna doklad=OD1 datum=1.3.2026 pv=U castka=100 castka_dan=21
given dph_odna doklad=OD2 datum=7.3.2026 pv=X puvevid=ZAV puvdoklad=ZF2 kdo="Gamma GmbH" castka=2000 castka_dan=420 id_denik=3
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=1.3.2026 zaplaceno=1.3.2026 organ="Alfa s.r.o." mena=CZK kurz=1 castka=500 kcs=500
given zapoc1 doklad=Z-2 druh=ZOV pv=P datum=9.3.2026 zaplaceno=9.3.2026 organ="Alfa s.r.o." mena=CZK kurz=1 castka=1000 kcs=1000 id_denik=4
given poh1_z doklad=VZ1 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=5 kcs=122.5
given poh1_z doklad=VZ2 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=10 kcs=245 id_denik=5

menu "Účetnictví" "Účetní deník"
sort "Č.dokladu"
find V2
page "Doklad"
jump "Číslo dokladu"
expect window "Dodací listy"
page "Přehled"
expect current Doklad V2

menu "Účetnictví" "Účetní deník"
page "Přehled"
find VK2
page "Doklad"
jump "Číslo dokladu"
expect window "Provedené výkony"
page "Přehled"
expect current Doklad VK2
page "Řádky"
expect list Výkon Název Počet Částka
  MONT Montáž 2,0000 600,00
screenshot kept-performed-services

menu "Účetnictví" "Účetní deník"
page "Přehled"
find OD2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect list Doklad Datum Odvod/nárok "Původní evidence" "Původní doklad" Firma "Základ celkem" "Daň celkem"
  OD1 01.03.2026 U "" "" "" 100,00 21,00
  OD2 07.03.2026 X ZAV ZF2 "Gamma GmbH" "2 000,00" 420,00
expect current Doklad OD2
screenshot kept-self-assessments
page "Karta"
expect "Daň celkem" 420,00
screenshot kept-self-assessment-card

menu "Účetnictví" "Účetní deník"
page "Přehled"
find Z-2
page "Doklad"
jump "Číslo dokladu"
expect window "Provedené zápočty"
page "Přehled"
expect current Doklad Z-2

menu "Účetnictví" "Účetní deník"
page "Přehled"
find VZ2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad VZ2
