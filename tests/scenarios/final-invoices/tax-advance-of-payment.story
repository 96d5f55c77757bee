# The tax document of a received advance payment is made in the register of tax advances from the paying row, which
# then names it: the final invoice deducts the tax document's base and tax, not the payment at nought.
include ../advances/advance.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 12100
press "Uložení zápisu"
expect table bankar danzal dokladdz
  ano ""

open DanZal
press "Daňová záloha z bankovního výpisu"
expect window "Vyhledejte platbu daňové zálohy:"
press "OK"
type "Doklad" ZD1
expect "Částka Kč" "12 100,00"
press "Uložení zápisu"
expect table danzal doklad pv zaplaceno ico kcs zaklad2 dan2 zbanpok puvevid puvdoklad
  ZD1 P 10.03.2026 25063677 12100.00 10000.00 2100.00 ano BAN 1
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

open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
press "OK"
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  ZD1 "12 100,00"
press "Uložení zápisu"
expect table poh1dz bapoza dokladdz zaklad0 zaklad2 dan2 kc
  Z ZD1 0.00 10000.00 2100.00 12100.00
expect table poh1 doklad zakladkcs zalohakcs kcs zaplaceno
  26100001 12100.00 12100.00 0.00 ano
# The list shows what the invoice is to pay after its advances, as "K úhradě" does.
page "Přehled"
expect list "Č.faktury" "Částka" "Zbývá" "Částka Kč" "Zbývá Kč"
  26100001 "0,00" "0,00" "0,00" "0,00"

