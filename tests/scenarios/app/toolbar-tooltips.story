# Each register's toolbar speaks of its own records: an invoice, a document, a card, an account, and closes what it is.
open Poh1
expect enabled "Nová faktura"
press "Zavření evidence"
open Poklad
expect enabled "Nový doklad"
expect disabled "Kopie dokladu" "První doklad"
press "Zavření evidence"
open Banka
expect enabled "Nový zápis"
press "Zavření evidence"
open Uct5
expect enabled "Nový doklad"
press "Zavření evidence"
open Uct2
expect hidden "Nový doklad"
press "Zavření deníku"
open Uct8
press "Zavření deníku"
open Maj1
expect enabled "Nová karta"
press "Zavření evidence"
open Dmaj1
expect enabled "Nová karta"
press "Zavření evidence"
open Uct1
expect enabled "Nový účet"
press "Zavření souboru"
open UctOsn
expect enabled "Nový zápis"
press "Zavření číselníku"
open Posta2
expect enabled "Nový zápis"
press "Zavření evidence"
open Ces1
press "Zavření evidence"
open CisSkl1
press "Zavření číselníku"

# A receivable or payable register closes an "evidence" too.
open Zav2
press "Zavření evidence"
