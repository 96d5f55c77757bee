# Two workstations pair a receipt each with the same unpaid invoice. The first to save pays it; the second is told
# that the invoice is paid already when it saves, as a pick of a paid invoice is told, before anything is written:
# its receipt stays on screen, and saved again it is paired all the same.
include invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
expect "s dokladem" 26100001
expect "Celkem Kč" "12 100,00"

workstation 2
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
expect "s dokladem" 26100001
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano

workstation 1
press "Uložení zápisu"
expect message "Fakturu 26100001" "jiné pracovní stanici" "Tato faktura již byla zaplacena." "přeplacen"
expect "Celkem Kč" "12 100,00"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 24200.00 ano
expect table poh1p zapldoklad zaplkcs
  P2600001 12100.00
  P2600002 12100.00
