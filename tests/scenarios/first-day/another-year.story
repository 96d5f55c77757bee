# A real statement of 2017 that reaches books of 2026 is shown with its dates at fault and stored only when the
# bookkeeper says so; she says no, and nothing is stored.
needs samples
given banucty uct=2 ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $SAMPLES/bank/fio-year.gpc
press "Další >"
expect shown "Rok zaplacení neodpovídá zpracovávanému roku!" "Řádek 2 výpisu: zaplaceno 03.01.2017" "Celkem položek zaplacených mimo zpracovávaný rok: 35."
screenshot first-day-another-year
press "Uložit"
answer "Přesto výpis uložit?" Ne
press "Storno"
expect table banka doklad
expect table banucty uct=2 stav
  0.00
