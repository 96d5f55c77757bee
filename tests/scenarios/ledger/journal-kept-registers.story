# The journal's entries of registers that the company keeps as its predecessor kept them lead to those registers'
# lists, at the document posted under the entry, where two registers share the label too; the lists only show.
given uct2 doklad=P2 obdobi=03 datum=2.3.2026 datpripad=2.3.2026 zdroj="Příjem do skladu" kcs=1500
given uct2r md=131000 d=321000 kcs=1500
given uct2 doklad=V2 obdobi=03 datum=3.3.2026 datpripad=3.3.2026 zdroj="Výdej ze skladu" kcs=800
given uct2r md=501000 d=132000 kcs=800
given uct2 doklad=VK2 obdobi=03 datum=4.3.2026 datpripad=4.3.2026 zdroj="Výdej ze skladu" kcs=600
given uct2r md=311000 d=602000 kcs=600
given uct2 doklad=R2 obdobi=03 datum=5.3.2026 datpripad=5.3.2026 zdroj="Převod mezi sklady" kcs=150
given uct2r md=132000 d=132000 kcs=150
given uct2 doklad=M-02/2026 obdobi=02 datum=28.2.2026 datpripad=28.2.2026 zdroj="Měsíční závěrka mezd" kcs=42000
given uct2r md=521000 d=331000 kcs=42000
given uct2 doklad=DZ2 obdobi=03 datum=6.3.2026 datpripad=6.3.2026 zdroj="Daňové zálohy" kcs=1210
given uct2r md=324000 d=343021 kcs=210
given uct2 doklad=OD2 obdobi=03 datum=7.3.2026 datpripad=7.3.2026 zdroj="Odvody/nároky DPH" kcs=420
given uct2r md=343021 d=343021 kcs=420
given uct2 doklad=ZF2 obdobi=03 datum=8.3.2026 datpripad=8.3.2026 zdroj="Přijaté zahraniční faktury" kcs=2500
given uct2r md=518000 d=321000 kcs=2500

given sklpoh doklad=P1 pv=P datum=1.3.2026 sklad=001 kcs=100
given sklpoh doklad=P2 pv=P datum=2.3.2026 sklad=001 firma="Dřevo Novák" kcs=1500 id_denik=1
given sklpoh doklad=V2 pv=V datum=3.3.2026 sklad=001 firma="Beta a.s." kcs=800 id_denik=2
given vyk2 doklad=VK1 datum=1.3.2026 zakazka=Z1 kcs=100
given vyk2 doklad=VK2 datum=4.3.2026 zakazka=Z2 kcs=600 id_denik=3
given vyk2r vykon=MONT nazev="Montáž" pocet=2 kcs=600
given sklpoh doklad=R2 pv=R datum=5.3.2026 sklad=001 kcs=150 id_denik=4
given mzd6 doklad=M-01/2026 datum=31.1.2026 mesic=01 rok=2026 kcs=41000
given mzd6 doklad=M-02/2026 datum=28.2.2026 datzaver=28.2.2026 mesic=02 rok=2026 kcs=42000 id_denik=5
given danzal doklad=DZ1 pv=P datum=1.3.2026 kcs=100
given danzal doklad=DZ2 pv=P datum=6.3.2026 kdo="Beta a.s." kcs=1210 id_denik=6
given dph_odna doklad=OD1 datum=1.3.2026 pv=U castka=100 castka_dan=21
given dph_odna doklad=OD2 datum=7.3.2026 pv=X puvevid=ZAV puvdoklad=ZF2 kdo="Gamma GmbH" castka=2000 castka_dan=420 id_denik=7
given zav1_z doklad=ZF1 datum=1.3.2026 nazdod="Alfa GmbH" mena=EUR castka=40 kcs=1000
given zav1_z doklad=ZF2 datum=8.3.2026 nazdod="Gamma GmbH" mena=EUR castka=100 kcs=2500 id_denik=8

menu "Účetnictví" "Účetní deník"
sort "Č.dokladu"
find P2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad P2
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
screenshot kept-stock-receipts

menu "Účetnictví" "Účetní deník"
page "Přehled"
find V2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad V2

menu "Účetnictví" "Účetní deník"
page "Přehled"
find VK2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect list Doklad Datum Zakázka Částka
  VK1 01.03.2026 Z1 100,00
  VK2 04.03.2026 Z2 600,00
expect current Doklad VK2
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
screenshot kept-performed-services
page "Řádky"
expect list Výkon Název Počet Částka
  MONT Montáž 2,0000 600,00

menu "Účetnictví" "Účetní deník"
page "Přehled"
find R2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad R2

menu "Účetnictví" "Účetní deník"
page "Přehled"
find M-02
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad M-02/2026

menu "Účetnictví" "Účetní deník"
page "Přehled"
find DZ2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad DZ2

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
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
screenshot kept-self-assessments
page "Karta"
expect "Daň celkem" 420,00
screenshot kept-self-assessment-card

menu "Účetnictví" "Účetní deník"
page "Přehled"
find ZF2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad ZF2

# The set-offs' window is not named as their table, and an issued invoice may stand in the older foreign register.
given uct2 doklad=Z-2 obdobi=03 datum=9.3.2026 datpripad=9.3.2026 zdroj="Provedené zápočty" kcs=1000
given uct2r md=321000 d=311000 kcs=1000
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=1.3.2026 zaplaceno=1.3.2026 organ="Alfa s.r.o." mena=CZK kurz=1 castka=500 kcs=500
given zapoc1 doklad=Z-2 druh=ZOV pv=P datum=9.3.2026 zaplaceno=9.3.2026 organ="Alfa s.r.o." mena=CZK kurz=1 castka=1000 kcs=1000 id_denik=9
given uct2 doklad=VZ2 obdobi=03 datum=9.3.2026 datpripad=9.3.2026 zdroj="Vydané faktury" kcs=245
given uct2r md=311000 d=602000 kcs=245
given poh1_z doklad=VZ1 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=5 kcs=122.5
given poh1_z doklad=VZ2 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=10 kcs=245 id_denik=10
menu "Účetnictví" "Účetní deník"
page "Přehled"
find Z-2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad Z-2

menu "Účetnictví" "Účetní deník"
page "Přehled"
find VZ2
page "Doklad"
jump "Číslo dokladu"
page "Přehled"
expect current Doklad VZ2
