# A statement with entries paid outside the processed year is shown so before anything is stored, and stored only
# when the user says so.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given file $TMP/vypis.gpc
  "0740000002501129872Ukazka s.r.o.       23091800000000000000+00000000045000+00000000000000+00000000045000+010100326"
  "0750000002501129872000000000000000000000000000000000000400002000000001100000000000000000000240918Alfa                00203240918"
  "0750000002501129872000000000000000000000000000000000000050002000000001200000000000000000000100326Beta                00203100326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
expect shown "Rok zaplacení neodpovídá zpracovávanému roku!" "Řádek 2 výpisu: zaplaceno 24.09.2018"
screenshot bank-import-year
press "Uložit"
answer "Přesto výpis uložit?" Ne
press "Storno"
expect table banka kcs

# In a business year, the warning names it; the user stores the statement all the same.
setting lVrkHospRok ano
setting dVrkHospRokOd 1.7.2025
setting dVrkHospRokDo 30.6.2026
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
expect shown "Datum zaplacení neodpovídá hospodářskému roku!" "Řádek 2 výpisu: zaplaceno 24.09.2018"
press "Uložit"
answer "Datum zaplacení neodpovídá hospodářskému roku!" Ano
expect message "Počet uložených položek výpisu: 2"
expect table banka zaplaceno kcs
  24.09.2018 400.00
  10.03.2026 50.00
