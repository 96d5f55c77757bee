# A company taken over from Lantra in full bookkeeping starts the new year with what remains open, on the kinds and
# accounts that it kept, and does its first day's work at once: a statement and the customer run pay invoices of the
# predecessor, the cash desk takes a payment and a new invoice is written, none of them without a kind and what is
# posted posted to both its accounts, the bank's in step with the accounts file.
generate predecessor $TMP/LAN invoices 3 rows 2 partners 2 journal 5 lantra
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/LAN/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Cenová skupina nemůže být prázdná! Firem bez ní"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkRok 2026
expect table poh1 doklad kcs zaplkcs stara
  2500000001 242.00 121.00 ano
  2500000002 242.00 121.00 ano
  2500000003 242.00 121.00 ano

open Banka
press "Nový zápis"
choose "Účet" B
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
# The invoice's kind names no kind of a payment through the bank: the entry's kind is emptied, and the
# bookkeeper gives it one at once.
type "Variab.symbol" 2500000001
expect window "Vyhledejte druh dokladu:"
find BP
press "OK"
expect "Druh" BP
expect "Částka" "121,00"
press "Uložení zápisu"
expect table uct1 ucet=221000 md03 mdkon
  121.00 121.00
expect table banucty uct stav
  B 121.00
given banka uct=B doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=121 kcs=121 ico=10000011 organ="Odběratel 1 s.r.o."
given bankar castka=121 kcs=121 pmena=CZK pcastka=121 variabil=2500000002 md=221000 d=311000
change banucty uct=B set prijem=242 stav=242 prijemzahr=242 stavzahr=242
menu "Pohledávky" "Saldokonto odběratelů"
open Poklad
key Ctrl+N
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type "Variab.symbol" 2500000003
expect "Celkem Kč" "121,00"
key Ctrl+S
open Poh1
key Ctrl+N
choose "textová (z Pohledávek)"
press "OK"
choose "Druh" FV
type "Odběratel" 10000011
type "Předmět" "Březnová dodávka"
page "Řádky"
press "Nový řádek"
type "Text" "Palivové dřevo"
type kcs 1000
key Ctrl+S

expect table poh1 doklad zaplkcs zaplaceno
  2500000001  242.00 ano
  2500000002  242.00 ano
  2500000003  242.00 ano
  26100001      0.00 ne
expect table banka doklad druh sparovano
  1 BP ano
  2 BP ano
expect table poklad druh= doklad
expect table uct2r md= md d kcs
expect table uct2r d= md d kcs
