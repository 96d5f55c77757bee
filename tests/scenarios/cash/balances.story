# A cash payment moves the balance of its register, and a recomputation of sound books changes nothing.
given cisico ico=25063677 nazev="Alfa s.r.o."
change pokladny uct=1 set pocstav=500 pocstavc=500 stav=500 stavc=500
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type kcs 1000
press "Uložení zápisu"
press "Zaplacení faktury v hotovosti"
press "OK"
expect table pokladny prijem prijemc vydej stav stavc
  1210 1210 0 1710 1710

menu "Pokladna" "Pokladny"
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ne
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
expect table pokladny prijem prijemc vydej stav stavc
  1210 1210 0 1710 1710
expect current "Stav Kč" "1 710,00"

# The run lists what it cannot count; a document of a closed period does not count at all.
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
given poklad doklad=A1 uct=1 pv="" kcs=10 castka=10
given poklad doklad=A2 uct="" pv=P kcs=20 castka=20
given poklad doklad=A3 uct=X pv=V kcs=30 castka=30
given poklad doklad=A4 uct=1 pv=V kcs=40 castka=40 stara=ano
given poklad doklad=A5 uct=E pv=V kcs=1250 castka=50 mena=EUR
given poklad doklad=A6 uct=1 pv=V kcs=110 castka=110

# The run is one transaction: a failure half-way leaves every register as it was.
fail statement 6
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
answer "Na disku není místo." Ignorovat
expect table pokladny stav stavc
  1710 1710
  0 0

press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
expect shown "Počet nalezených chyb: 4" "Doklad č.A1: není uvedeno, zda se jedná o příjem či výdej." "Doklad č.A2: není uvedena pokladna." "Doklad č.A3: neexistující pokladna." "Stav pokladny E se dostal do mínusu."
screenshot cash-recomputation-faults
press "OK"
expect table pokladny uct prijem vydej stav vydejc stavc
  1 1210 110 1600 110 1600
  E 0 1250 -1250 50 -50

# A register edited at one workstation while another pays in cash into it keeps both.
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type kcs 100
press "Uložení zápisu"
workstation 2
open Pokladny
press "Oprava zápisu"
type "Počáteční stav v Kč" 600
workstation 1
open Poh1
press "Zaplacení faktury v hotovosti"
press "OK"
workstation 2
press "Uložení zápisu"
expect table pokladny uct=1 pocstav prijem vydej stav stavc
  600 1331 110 1821 1821

# The run is also opened by its name.
open Poklad_1
expect shown "Počet nalezených chyb: 4"
press "OK"
