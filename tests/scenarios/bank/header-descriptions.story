# The statement header's centre and partner number say what they hold, as the other fields do.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
expect tooltip "Středisko" "Středisko."
expect tooltip "IČO" "IČO."
expect tooltip "Aktivita" "Číslo aktivity."
expect tooltip "Název firmy" "Název firmy."
