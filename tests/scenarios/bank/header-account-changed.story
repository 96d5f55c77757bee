# Another account chosen for a new entry starts it afresh: no direction, kind, value date or centre, the new account's
# prefix in the number and its currency. The account proposed from the last entry, kept or chosen again, changes
# nothing more. On an entry being edited, another account brings only its prefix and its currency.
given cisstred stred=S1 nazev=Dílna
given cisstred stred=S2 nazev=Sklad
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" stred=S1
given banucty uct=2 nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano prefix=K stred=S2
given banucty uct=3 nazev="Komerční banka" ucet=19-2000145399/0100 mena=CZK prefix=KB-
open Banka
press "Nový zápis"
# The first entry has no last one: its account is another than the last entry's, and the centre is left to the user.
choose "Účet" 1
expect "Středisko" ""
choose "P/V" P
type "Druh" BP
type "Č.výpisu" V1
type "Zaplaceno" 10.3.2026
type "Částka" 100
type "Středisko" S1
press "Uložení zápisu"
expect table banka uct=1 doklad pv druh zaplaceno stred
  V1 P BP 10.03.2026 S1

press "Nový zápis"
choose "Účet" 1
expect "P/V" P
expect "Druh" BP
expect "Č.výpisu" V1
expect "Zaplaceno" 10.03.2026
expect "Středisko" S1
choose "Účet" 2
expect "P/V" ""
expect "Druh" ""
expect "Č.výpisu" K
expect "Zaplaceno" ""
expect "Středisko" ""
expect "Měna" EUR
screenshot statement-account-changed
choose "Účet" 1
expect "P/V" ""
expect "Druh" ""
expect "Č.výpisu" K
expect "Zaplaceno" ""
expect "Středisko" ""
expect "Měna" CZK
press "Obnovení původního stavu"

page "Přehled"
row 1
press "Oprava zápisu"
choose "Účet" 3
expect "Č.výpisu" KB-
expect "Měna" CZK
expect "P/V" P
expect "Druh" BP
expect "Zaplaceno" 10.03.2026
expect "Středisko" S1
press "Obnovení původního stavu"
expect table banka uct=1 doklad pv druh zaplaceno stred
  V1 P BP 10.03.2026 S1
