# A text advance invoice at two rates is numbered from its own series and is not posted in full bookkeeping.
change banucty uct=1 set ucet=2000145399/0800 nazev="Česká spořitelna" iban="CZ6508000000192000145399" bic=GIBACZPX
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano splatdnu=14 ulice="Dlouhá 5" psc="612 00" misto=Brno
open Poh3
expect window "Evidence vydaných zálohových faktur (z Pohledávek)"
press "Nová faktura"
choose "textová (z Pohledávek)"
screenshot advance-type
press "OK"
choose druh FZV
type "Odběratel" 25063677
expect "Splatnost" 24.03.2026
type "Předmět" "Záloha na montáž"
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type kcs 1000
press "Nový řádek"
type "Text" "Příručka"
type "DPH" 12
type kcs 500
expect "K úhradě" "1 770,00"
screenshot advance-rows
press "Uložení zápisu"
expect table poh3 doklad variabil druh typfa kcs dan22 dan5 vystavena uskut id_denik
  26200001 26200001 FZV 7 1770.00 210.00 60.00 10.03.2026 "" 0
expect table uct2
page "Faktura"
screenshot advance-header
page "Rozpis"
screenshot advance-breakdown
page "Platby"
screenshot advance-payments
page "Zdroje"
expect "Typ zálohové fakturace:" "textová (z Pohledávek)"
screenshot advance-sources
page "Přehled"
screenshot advance-list
expect list "Č.faktury" "Odběratel" "Zbývá Kč" "Zrušena"
  26200001 "Alfa s.r.o." "1 770,00" ne

# The printed advance invoice asks for the payment and is no tax document.
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zaloha"
press "OK"
expect file "$TMP/zaloha.pdf" "Zálohová faktura č. 26200001" "Alfa s.r.o." "Dlouhá 5" "Datum vystavení 10.03.2026" "Datum splatnosti 24.03.2026" "Variabilní symbol 26200001" "Montáž" "Příručka" "Rekapitulace DPH" "12 % 500,00 60,00 560,00" "K úhradě 1 770,00 CZK"
expect not-in-file "$TMP/zaloha.pdf" "daňový doklad" "Datum uskut. zdan. plnění"

page "Přehled"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Evidence vydaných zálohových faktur" "26200001" "Alfa s.r.o." "1 770,00"

# Opened from invoicing, the register lists no advance invoice of the receivables' types.
open Fak3
expect window "Evidence vydaných zálohových faktur (z Fakturace)"
page "Přehled"
expect list "Č.faktury"

# A business that does not pay VAT bills its advances without VAT and prints them without the breakdown.
setting lVrkPlatceDph ne
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type "Odběratel" 25063677
type "Předmět" "Záloha na montáž"
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type "DPH" 0
type kcs 1000
expect "K úhradě" "1 000,00"
press "Uložení zápisu"
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zaloha-bez"
press "OK"
expect file "$TMP/zaloha-bez.pdf" "Zálohová faktura č. 26200002" "Alfa s.r.o." "Montáž" "K úhradě 1 000,00 CZK"
expect not-in-file "$TMP/zaloha-bez.pdf" "Rekapitulace DPH" "daňový doklad"
