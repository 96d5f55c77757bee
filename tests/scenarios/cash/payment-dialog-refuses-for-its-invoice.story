# An invoice paid in cash from its own window gets a cash document like one typed into the cash book. A payment whose
# centre and partner are no longer listed is refused by the cash book, home and foreign, and the payment dialog of the
# very invoice, in crowns or in euros, refuses it with the same words, in the same order, stores nothing and stays open.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=10 nazev=Dílna
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1 stred=10
  kcs dan
  1000 210
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano stred=10
  kcs dan
  100 0
remove cisico ico=25063677
remove cisstred stred=10

# The home cash book.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
find 26100001
press "OK"
expect "s dokladem" 26100001
press "Uložení zápisu"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect table poklad doklad
press "Obnovení původního stavu"

# The home payment dialog.
open Poh1
page "Přehled"
sort "Č.faktury"
find 26100001
expect current "Č.faktury" 26100001
press "Zaplacení faktury v hotovosti"
press "OK"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect window "Platba v hotovosti"
press "Storno"
expect table poklad doklad
expect table poh1 doklad zaplkcs zaplaceno
  26100001 0.00 ne
  26100002 0.00 ne

# The foreign cash book.
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" PFV
press "FAK.."
find 26100002
press "OK"
expect "Variab.symbol" 26100002
press "Uložení zápisu"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect table poklad_z doklad
press "Obnovení původního stavu"

# The foreign payment dialog.
open Poh1
page "Přehled"
sort "Č.faktury"
find 26100002
expect current "Č.faktury" 26100002
press "Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
expect "Částka v EUR" "100,00"
press "OK"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect window "Platba v hotovosti"
press "Storno"
expect table poklad_z doklad
expect table poh1 doklad zaplkcs zaplcastka zaplaceno
  26100001 0.00 0.00 ne
  26100002 0.00 0.00 ne

# With sales registered, a receipt that pays an unregistered invoice and is not to be registered either is saved only
# on Yes: No in the cash book and No in the payment dialog store nothing.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=10 nazev=Dílna
setting lVrkEetEvid ano
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
find 26100001
press "OK"
untick "EET"
press "Uložení zápisu"
answer "Tento doklad nebude zaevidován v EET. Pokud jej chcete zaevidovat, vraťte se zpět a zaškrtněte políčko EET. Uložit?" Ne
expect table poklad doklad
press "Obnovení původního stavu"
open Poh1
page "Přehled"
sort "Č.faktury"
find 26100001
expect current "Č.faktury" 26100001
press "Zaplacení faktury v hotovosti"
untick "EET"
press "OK"
answer "Tento doklad nebude zaevidován v EET. Pokud jej chcete zaevidovat, vraťte se zpět a zaškrtněte políčko EET. Uložit?" Ne
expect window "Platba v hotovosti"
press "Storno"
expect table poklad doklad
