# In tax records a kind has a column of the cash journal in place of accounts.
company tax-records
open CisDokl
find FV
expect current "Sloupec" 2.02.
page "Karta"
expect hidden md pohlzav
expect shown "Příjem"

press "Nový zápis"
write druh T1
choose skupina PP
type nazev "Tržby"

# An expense column is not for a receipt; giving up the picker empties it.
type sloupec 3.01.
expect current "Sloupec" 4.01.
press Storno
type sloupec 2.01.
screenshot kind-column
choose skupina PV
press "Uložení zápisu"
expect message "Skupina dokladů odpovídá výdeji, ale sloupec odpovídá příjmu!"

tick pohlzav
expect hidden sloupec
expect shown "se přebírá z Druhu dokladu"
untick pohlzav

# For a general document the column decides the direction.
choose skupina X
expect shown "Příjem/Výdej"
type sloupec 3.05.
expect shown "Výdej"
press "Uložení zápisu"
expect table cisdokl druh=T1 skupina sloupec cisrada
  X 3.05. ""
