# Number series.
given cispobo pobocka=2 nazev=Brno
menu "Číselníky" "Číselné řady"
press "Nový zápis"
type cisrada FV1
expect message "Tato číselná řada je již zavedena!"
write cisrada IC2
choose skupina IC
type nazev "Čísla Brno"
type citac Z00000000
type pevna 9
expect message "Pevná část musí být kratší než celý čítač!"
type pevna 1
type citac Z
expect message "Čítač musí mít víc míst než pevná část!"
type citac Z00000001
choose "Pobočka" 2
screenshot series-card
press "Uložení zápisu"
expect message "Pro zákaznické číslo musí být délka čítače <= 8 !"
type citac Z0000001
press "Uložení zápisu"

# A series that has given a number stays in its branch.
press "Oprava zápisu"
expect disabled "Pobočka"
press "Obnovení původního stavu"

# A copy starts from "0", which the fixed part would swallow.
press "Kopie zápisu"
expect enabled "Pobočka"
press "Uložení zápisu"
expect message "Tato číselná řada je již zavedena!"
expect message "Čítač musí mít víc míst než pevná část!"
press "Obnovení původního stavu"
page "Přehled"
screenshot series

# A series added in the picker serves the group that was asked for.
open CisDokl
find PV
press "Oprava zápisu"
pick cisrada
expect list "Čís.řada"
  POK
  VAL
press "Nový zápis"
expect skupina "P. Pokladna"
expect disabled skupina
type cisrada PK2
type nazev "Druhá pokladna"
type citac K000
press "Uložení zápisu"
press OK
expect cisrada PK2
press "Obnovení původního stavu"

# A series and a kind made by hand number a document.
press "Nový zápis"
write druh NAJ
choose skupina OV
type nazev "Nájemné"
pick cisrada
press "Nový zápis"
type cisrada NAJ
type nazev "Nájmy"
type citac 770041
type pevna 2
press "Uložení zápisu"
press OK
type md 315000
type d 648000
press "Uložení zápisu"
open Poh2
press "Nový zápis"
type druh NAJ
type kdo "Jan Novák"
press Storno
type kcs 5000
type splatnost 24.3.2026
choose foruhr "Převodní příkaz"
press "Uložení zápisu"
expect table poh2 doklad variabil
  770042 770042
expect table cisrady cisrada=NAJ citac
  770042
