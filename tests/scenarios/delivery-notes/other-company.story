# An invoice bills a delivery note of another company of the installation, kept in a file of its own: the user logs
# in to that company, its note is read and marked there, and the invoice is this company's. A save that fails leaves
# the note free there.
setting lvrkfakt2firm ano
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 splatdnu=14
other company Beta sqlite
given other Beta sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026
given other Beta sklpohr pv=V typ=0 nazevz="Paleta" mjp=ks pocetpj=2 cenapj=100 cenapjs=100 kcrad=200 dan=21 sklad=1
# A note of the same number here has nothing to do with it.
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026
open Fak1
# An invoice begun and undone leaves the note as it was, and free to be taken again.
press "Nová faktura"
choose "Fakturace DL z jiné firmy"
choose "Firma" Beta
press "OK"
type "Heslo" heslo
press "OK"
press "Obnovení původního stavu"
expect other-table Beta sklpoh doklad fakturovat
  DL0001 ne
press "Nová faktura"
# The other company's notes come from all its warehouses: this company's warehouse is not shown, and comes back
# for a type that takes it.
choose "dle dodacího listu"
expect "Sklad" "1 Hlavní sklad"
choose "Fakturace DL z jiné firmy"
expect "Sklad" ""
choose "dle dodacího listu"
expect "Sklad" "1 Hlavní sklad"
choose "Fakturace DL z jiné firmy"
choose "Firma" Beta
screenshot other-company-type
press "OK"
write "Heslo" nevim
press "OK"
expect message "Nesprávné jméno nebo heslo."
type "Heslo" heslo
screenshot other-company-pick
press "OK"
expect "Odběratel" 25063677
page "Řádky"
expect list "Název" "Počet" "Kč bez DPH"
  Paleta 2,0000 200,00
press failing "Uložení zápisu"
expect table poh1 doklad typfa dodlist kcs
  26100001 21 DL0001 242.00
expect table poh1dl id_poh1
expect table sklpoh doklad cisfak fakturovat
  DL0001 "" ne
expect other-table Beta sklpoh doklad cisfak fakturovat vyfaktur
  DL0001 26100001 ano ano
expect other-table Beta sklpohr nazevz faktura
  Paleta 26100001

# A customer of the other company that this one does not list passes: the partner is that company's.
given other Beta sklpoh doklad=DL0002 pv=V ico=11111111 firma="Gama a.s." sklad=1 mena=CZK datum=6.3.2026
given other Beta sklpohr pv=V typ=0 nazevz="Fólie" mjp=m pocetpj=10 cenapj=10 cenapjs=10 kcrad=100 dan=21 sklad=1
press "Nová faktura"
choose "Fakturace DL z jiné firmy"
choose "Firma" Beta
press "OK"
type "Heslo" heslo
press "OK"
expect "Odběratel" 11111111
press "Uložení zápisu"
expect table poh1 doklad icoodb nazodb kcs
  26100001 25063677 "Alfa s.r.o." 242.00
  26100002 11111111 "Gama a.s."   121.00
expect other-table Beta sklpoh doklad cisfak
  DL0001 26100001
  DL0002 26100002
