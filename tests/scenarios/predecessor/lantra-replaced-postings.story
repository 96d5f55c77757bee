# A Lantra company taken over into full books keeps the company's own journal, but an invoice that the run replaces
# takes its posting with it: the journal holds no entry of a document that is gone, and the accounts file counts
# what the journal still holds. The company's other entries stay as they were.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano ulice="Dlouhá 5" misto=Brno splatdnu=30
given uct2 doklad=P1 zdroj="Pokladní deník" obdobi=03 datum=2.3.2026 datpripad=2.3.2026 obsah=Vklad kcs=5000 schvaleno=ano
given uct2r md=211000 d=411000 kcs=5000 text=Vklad
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
type "Předmět" "Servis za únor"
page "Řádky"
press "Nový řádek"
type kcs 1000
press "Uložení zápisu"
expect table uct2 doklad zdroj kcs
  P1       "Pokladní deník" 5000
  26100001 "Vydané faktury" 1210

generate predecessor $TMP/LAN invoices 3 rows 2 partners 2 journal 5 lantra
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/LAN/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Cenová skupina nemůže být prázdná! Firem bez ní"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad stara id_denik
  2500000001 ano 0
  2500000002 ano 0
  2500000003 ano 0
expect table uct2 doklad zdroj kcs
  P1 "Pokladní deník" 5000
expect table uct2r md d kcs
  211000 411000 5000
expect table uct1 ucet=311000 md03 d03
  0.00 0.00
expect table uct1 ucet=211000 md03
  5000.00
