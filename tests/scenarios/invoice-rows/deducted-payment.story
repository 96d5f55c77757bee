# A bank row deducted as an advance is linked to its invoice, and freed with the deduction.
include customer.steps
open Poh1
include text-invoice.steps
press "Uložení zápisu"
given banka doklad=1 uct=1 pv=P
given bankar poznamka=Záloha
given poh1dz bapoza=B id_bapo=1 mena=CZK kc=100 castka=100 fcastka=100 zaklad0=100 zaklad0c=100
press "Oprava faktury"
page "Zálohy"
type "Základ 0." 200
press "Uložení zápisu"
expect table bankar dokladdz doklad_fa id_poh1
  "VF odpočet" 26100001 1
expect table banka dokladdz
  "VF odpočet"
press "Vymazání řádku"
press "Uložení zápisu"
expect table bankar dokladdz doklad_fa id_poh1
  "" "" 0
expect table banka dokladdz
  ""
