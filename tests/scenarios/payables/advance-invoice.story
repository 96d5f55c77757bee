# A received advance invoice is typed by rate, checked, numbered and copied.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr=Převodem ucet=123456789/0100
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
expect focus "Měna"
expect "Typ" D1
expect "Nárok" 1
press "Uložení zápisu"
expect message "Datum splatnosti nemůže být prázdné!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "Číslo faktury musí být vyplněno!"
type "Druh" FZP
expect "Č.faktury" FZ2600001
type "Dodavatel" 25063677
expect "Název firmy" "Alfa s.r.o."
expect "For.úhrady" Převodem
# Passing through the supplier's number again keeps a payment form chosen by hand.
choose "For.úhrady" Zápočet
pass "Dodavatel"
expect "For.úhrady" Zápočet
type "Var.symbol" 2026100
type "Vystavena" 8.3.2026
expect "Splatnost" 22.03.2026
screenshot advance-invoice
page "Rozpis"
type "Základ základní" 1000
expect "DPH základní" "210,00"
type "Základ 1. snížená" 500
expect "K úhradě" "1 770,00"
screenshot advance-breakdown
press "Uložení zápisu"
expect table zav3 doklad variabil kcs castka dan22 dan5 ex narok
  FZ2600001 2026100 1770.00 1770.00 210.00 60.00 D1 1

# A full-bookkeeping company does not post them.
expect table uct2r md d kcs

# The next invoice proposes the last kind, and tells of a supplier's symbol that is there already.
press "Nová faktura"
expect "Druh" FZP
expect "Č.faktury" FZ2600002
type "Var.symbol" 2026100
type "Dodavatel" 25063677
expect message "Faktura daného dodavatele s tímto číslem je již v evidenci jednou zapsána."
press "Obnovení původního stavu"
page "Přehled"
screenshot advance-list
