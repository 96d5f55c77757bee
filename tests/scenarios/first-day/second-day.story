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
# Its print asks for the payment and says that it is no tax document.
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zaloha"
press "OK"
expect file "$TMP/zaloha.pdf" "Zálohová faktura" "26200001" "K úhradě 6 050,00 CZK" "Zálohová faktura není daňovým dokladem."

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

# The rent of a store is an other payable, paid from a mobile bank through its QR code.
menu "Závazky" "Evidence ostatních závazků"
key Ctrl+N
type "Druh" OP
type "IČO" 45274649
type kcs 3000
type variabil 7001
type predmet "Nájem skladu"
type "Účet. případ" 12.3.2026
# The new supplier has no account in the partners yet; the one of his invoice is typed here.
type "IBAN" CZ6508000000192000145399
type "BIC" GIBACZPX
screenshot second-day-other-payable
key Ctrl+S
press "Mobilní platba"
expect qr "SPD*1.0*ACC:CZ6508000000192000145399+GIBACZPX*AM:3000.00*CC:CZK" "X-VS:7001"
screenshot second-day-qr-payment
press "Potvrdit úhradu"
expect table zav2 odeslano dodeslano zaplaceno
  ano 12.3.2026 ne

# A machine is bought: its card, and the plan of its depreciation printed into a file named after it.
setting cSlozkaVystupu $TMP
menu "Číselníky" "Majetek" "Evidence hmotného a nehmotného majetku"
key Ctrl+N
type invent HIM1
type nazev "Míchačka"
choose trida 22
type icodod 45274649
choose skupina 2
type datpor 11.3.2026
type datuved 12.3.2026
type porizov 120000
screenshot second-day-asset-card
key Ctrl+S
expect table maj1 invent nazev porizov zustatk
  HIM1 "Míchačka" 120000.00 120000.00
press "Odpisová kalkulačka"
screenshot second-day-asset-plan
press "Tisk plánu"
choose "PDF"
press "OK"
expect file "$TMP/Plán odpisů HIM1.pdf" "Plán odpisů" "HIM1 Míchačka"

# The firm's car, and a journey with it. Esc on a card not yet touched asks nothing. The road-tax code is asked of
# every vehicle, and Enter saves a car without it.
menu "Kancelář" "Cesty" "Seznam vozidel"
answer "Mám provést výpočet nového stavu tachometru ?" Ne
key Ctrl+N
key Escape
expect disabled "Uložení zápisu"
key Escape
expect page "Přehled"
key Ctrl+N
type "SPZ" "1BA 2026"
choose typ AUS
type nazev "Fabia"
type sazba 5.80
type pocstav 15000
screenshot second-day-vehicle
key Ctrl+S
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" Enter
expect table ces2 spz typ kod sazba
  "1BA 2026" AUS "" 5.80
# A lorry is asked for its code, and No leaves the user in it.
key Ctrl+N
type "SPZ" "2BB 0001"
choose typ AUN
type nazev "Avia"
key Ctrl+S
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" Ne
screenshot second-day-lorry-code
choose kod 1
key Ctrl+S
expect table ces2 spz typ kod
  "1BA 2026" AUS ""
  "2BB 0001" AUN 1
menu "Kancelář" "Cesty" "Cestovní deník"
key Ctrl+N
type jmeno "Novák Jan"
type misto "Praha"
choose dop AUS
type spz "1BA 2026"
expect sazba "5,80"
type km 410
expect jizdne "2 378,00"
screenshot second-day-journey
key Ctrl+S
expect table ces1 jmeno spz km jizdne
  "Novák Jan" "1BA 2026" 410 2378.00
