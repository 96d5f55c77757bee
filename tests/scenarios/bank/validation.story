# An entry saved without its number, dates, account, direction and kind is refused with a warning for each.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given banucty uct=2 nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
open Banka
press "Nový zápis"
expect "Č.výpisu" ""
expect "Zaplaceno" ""
press "Uložení zápisu"
expect message "Číslo bankovního výpisu musí být vyplněno!"
expect message "Datum zaplacení nemůže být prázdné!"
expect message "Kód účtu nemůže být prázdný!"
expect message "Položka \"příjem/výdej\" nemůže být prázdná!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "Políčko měna musí být vyplněno! Prosím, doplňte..."
expect message "Políčko kurz nesmí mít nulovou hodnotu! Prosím, doplňte správný kurz."
expect enabled "Obnovení původního stavu"

# A euro account without a rate is refused.
change kurzy mena=EUR set devizy=0
choose "Účet" 2
choose "P/V" V
type "Druh" BV
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Částka" 10
press "Uložení zápisu"
expect message "Není uveden kurz!"
expect message "Políčko kurz nesmí mít nulovou hodnotu! Prosím, doplňte správný kurz."
type "Kurz" 24,5
expect "Částka Kč" "245,00"
press "Uložení zápisu"
expect table banka uct devizovy castka kcs
  2 ano 10.00 245.00
