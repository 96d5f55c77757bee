# The second day's work, from the keyboard: an advance invoice paid by the bank, a received advance in euros paid in
# part from the crown account, an other payable paid through its QR code, a fixed asset with its plan printed, and a
# journey of the travel log.
include day.steps
date 12.3.2026

# The customer is asked for an advance, which the bank brings the same day.
menu "Pohledávky" "Vydané zálohové faktury"
key Ctrl+N
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na materiál"
type kcs 5000
screenshot second-day-advance-rows
key Ctrl+S
expect table poh3 doklad kcs zaplaceno
  26200001 6050.00 ne
screenshot second-day-advance

# The bank's entry picks the advance invoice and takes its amount.
menu "Banka" "Bankovní výpisy"
key Ctrl+N
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 2
type "Zaplaceno" 12.3.2026
press "ZAL.."
press "OK"
expect "s dokladem" 26200001
expect "Název firmy" "Alfa s.r.o."
expect "Částka" "6 050,00"
screenshot second-day-bank-advance
key Ctrl+S
expect table poh3 doklad zaplkcs zaplaceno
  26200001 6050.00 ano

# A supplier sends an advance invoice in euros.
open CisIco
key Ctrl+N
type "IČO" 45274649
answer "Načíst adresu z ARESu?" Ne
type "Název" "Beta a.s."
type "DIČ" CZ45274649
type "Adresa" "Polní 123/4"
type "PSČ" "602 00"
type "Místo" "Brno"
key Ctrl+S
menu "Závazky" "Evidence přijatých zálohových faktur"
key Ctrl+N
choose "Měna" EUR
# The new company has no rate of the euro yet; the invoice's own one is typed.
expect message "Není uveden kurz!"
type "Kurz" 25
type "Druh" FZP
type "Dodavatel" 45274649
type "Var.symbol" 2026077
type "Vystavena" 11.3.2026
page "Rozpis"
type "Základ základní v měně" 1652.89
expect "K úhradě v měně" "2 000,00"
screenshot second-day-euro-advance
key Ctrl+S
expect table zav3 castka zaplaceno
  2000.00 ne

# Half of it is paid from the crown account. The entry pairs the euros and leaves the crowns that the bank took to be
# typed, which it says; a save without them asks.
menu "Banka" "Bankovní výpisy"
key Ctrl+N
choose "Účet" 1
choose "P/V" V
type "Č.výpisu" 2
type "Zaplaceno" 12.3.2026
press "ZAL.."
press "OK"
expect "Párovací měna a částka" EUR
expect pcastka "2 000,00"
expect "Částka" "0,00"
expect shown "Placený doklad je v EUR a zápis v CZK: částku v CZK zapište."
type pcastka 1000
key Ctrl+S
answer "Zápis páruje 1 000,00 EUR, ale jeho částka je 0,00 CZK." Ne
type "Částka" 24500
screenshot second-day-bank-euro
key Ctrl+S
expect table zav3 zaplcastka zaplkcs zaplaceno
  1000.00 24500.00 ne
