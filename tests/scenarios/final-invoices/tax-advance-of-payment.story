# The tax documents of received advance payments are made in the register of tax advances from the paying bank row
# and cash item, which then name them: the final invoice deducts their bases and taxes, not the payments at nought.
include ../advances/advance.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 5000
press "Uložení zápisu"
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
page "Položky"
press "ZAL.."
press "OK"
answer "Mám jej přepsat?" Ano
press "Uložení zápisu"
expect table bankar danzal dokladdz
  ano ""
expect table pokladr danzal dokladdz kcs
  ano "" 7100.00

# The whole amount is taken with its tax at the rate that the advance invoice bills.
open DanZal
press "Daňová záloha z bankovního výpisu"
expect window "Vyhledejte platbu daňové zálohy:"
press "OK"
type "Doklad" ZD1
expect "Částka Kč" "5 000,00"
press "Uložení zápisu"
expect table danzal doklad pv zaplaceno ico kcs zaklad2 dan2 zbanpok puvevid puvdoklad
  ZD1 P 10.03.2026 25063677 5000.00 4132.23 867.77 ano BAN 1
expect table bankar danzal dokladdz id_danzal
  ano ZD1 1
expect table banka dokladdz id_danzal danzalr
  ZD1 1 ne
# Deleted while no invoice deducts it, the tax advance leaves its payment free to give another.
key Ctrl+D
answer "Opravdu chcete zápis vymazat?" Ano
expect table bankar danzal dokladdz id_danzal
  ano "" 0
press "Daňová záloha z bankovního výpisu"
press "OK"
type "Doklad" ZD1
press "Uložení zápisu"
expect table bankar dokladdz id_danzal
  ZD1 2
# The payment gives no second tax document.
press "Daňová záloha z bankovního výpisu"
expect list Zaplaceno
press "Storno"

press "Daňová záloha z pokladního dokladu"
page "Položky"
press "OK"
type "Doklad" ZD2
press "Uložení zápisu"
expect table danzal doklad kcs zaklad2 dan2 puvevid puvdoklad
  ZD1 5000.00 4132.23  867.77 BAN 1
  ZD2 7100.00 5867.77 1232.23 POK P2600001
expect table pokladr dokladdz id_danzal
  ZD2 3
expect table poklad dokladdz danzalr
  ZD2 ne

open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
press "OK"
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  ZD1 "5 000,00"
  ZD2 "7 100,00"
press "Uložení zápisu"
expect table poh1dz bapoza dokladdz zaklad0 zaklad2 dan2 kc
  Z ZD1 0.00 4132.23  867.77 5000.00
  Z ZD2 0.00 5867.77 1232.23 7100.00
expect table poh1 doklad zakladkcs zalohakcs kcs zaplaceno
  26100001 12100.00 12100.00 0.00 ano
# The list shows what the invoice is to pay after its advances, as "K úhradě" does.
page "Přehled"
expect list "Č.faktury" "Částka" "Zbývá" "Částka Kč" "Zbývá Kč"
  26100001 "0,00" "0,00" "0,00" "0,00"

# A tax advance that an invoice deducts is neither deleted nor lowered below what the invoice draws.
open DanZal
key Ctrl+D
expect message "Daňovou zálohu nelze vymazat, je odečtena na faktuře!"
key F2
type zaklad2 100
press "Uložení zápisu"
expect message "Částka daňové zálohy nemůže být nižší než částka, kterou již čerpají faktury!"
key Esc
answer "Zrušit provedené změny?" Ano
expect table danzal doklad kcs cerpkcs
  ZD1 5000.00 5000.00
  ZD2 7100.00 7100.00
