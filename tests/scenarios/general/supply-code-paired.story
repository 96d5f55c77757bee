# A general receipt that pays an invoice takes the invoice's VAT type, and with it loses the supply code it had.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=260010 variabil=260010 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 splatnost=15.3.2026 predmet=Montáž
  kcs dan
  1000 21
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "Nárok" X
choose "Typ" U5
choose "Kód plnění" 0
type "Variab.symbol" 260010
expect "s dokladem" 260010
expect "Typ" OS
expect disabled "Kód plnění"
expect kodpln ""
page "Položky"
row 1
type md 325000
type d 311000
press "Uložení zápisu"
expect table uct5 pv ex kodpln
  P OS ""
