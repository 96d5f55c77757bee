# A collective invoice of all of a customer's delivery notes of another company, kept in a database of the same kind
# as this company's: the notes are marked there, and the invoice's rows bill each by its rates.
setting lvrkfakt2firm ano
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 splatdnu=14
other company Beta
given other Beta sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=2.3.2026
given other Beta sklpohr pv=V typ=0 nazevz="Paleta" pocetpj=2 kcrad=200 dan=21 sklad=1
given other Beta sklpoh doklad=DL0002 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=4.3.2026
given other Beta sklpohr pv=V typ=0 nazevz="Příručka" pocetpj=1 kcrad=100 dan=12 sklad=1
open Fak1
press "Nová faktura"
choose "Fakturace všech DL z jiné firmy (sběrná FA)"
choose "Firma" Beta
press "OK"
type "Heslo" heslo
find 25063677
press "OK"
press "OK"
page "Řádky"
expect list "Název" "DPH" "Kč bez DPH"
  "Dle dodacích listů:" "" 0,00
  "- č.DL0001 ze 02.03.2026" 21 200,00
  "- č.DL0002 ze 04.03.2026" 12 100,00
press "Uložení zápisu"
expect table poh1 doklad typfa kcs
  26100001 23 354.00
expect table poh1z dl_zbozi
  DL0001
  DL0002
expect other-table Beta sklpoh doklad cisfak vyfaktur
  DL0001 26100001 ano
  DL0002 26100001 ano
# Nothing is left there to invoice.
press "Nová faktura"
choose "Fakturace všech DL z jiné firmy (sběrná FA)"
choose "Firma" Beta
press "OK"
type "Heslo" heslo
find 25063677
press "OK"
press "OK"
expect message "Všechny dodací listy pro daného odběratele již byly vyfakturovány!"
