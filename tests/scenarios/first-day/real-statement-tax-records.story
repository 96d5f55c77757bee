# In tax records the import shows the column of the cash journal that each entry goes to.
needs samples
company tax-records
date 5.5.2017
setting cVrkRok 2017
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $SAMPLES/bank/fio-year.gpc
press "Další >"
expect hidden "MD" "D"
row 3 "Variab.s."
expect current "Sloupec" ""
type "Druh" BPL
expect current "Sloupec" "3.05."
press "Uložit"
expect message "Počet uložených položek výpisu: 35" "Nezaúčtovaných položek: 34."
expect table uct8r sloupec kcs
  3.05. 60.00
