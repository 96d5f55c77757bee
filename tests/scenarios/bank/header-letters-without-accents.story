# The statement header's letters with an accent have their twins without it, for a keyboard that lacks them: Alt+U
# goes to the payment purpose as Alt+Ú does, Alt+A to the partner's name, Alt+C to the amount as Alt+Č does.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Druh" BP
write "Č.výpisu" 1
key Alt+U
expect focus "Účel platby"
write "Účel platby" "Nájem"
key Alt+A
expect focus "Název firmy"
key Alt+C
expect focus "Částka"
write "Částka" 100
type "Zaplaceno" 10.3.2026
press "Uložení zápisu"
expect table banka doklad kcs poznamka
  1 100.00 Nájem
