# A real statement is imported to its closing balance, and refused the second time.
needs samples
# The statement is of 2017, and so are the books.
setting cVrkRok 2017
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o."
# The one payment with the symbol 1707 pays this received invoice.
given zav1 doklad=FP2600001 variabil=1707 druh=FP datum=1.3.2017 splatnost=20.3.2017 icodod=25063677 nazdod="Alfa s.r.o." kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $SAMPLES/bank/fio-year.gpc
press "Další >"
expect shown "Účet 1 (2501129872), výpis č. 000 ze dne 04.05.2017, počet položek: 35"
screenshot bank-import-pairing
press "Uložit"
expect message "Počet uložených položek výpisu: 35"
expect table banucty uct=1 stav
  363939.36
expect table zav1 zaplkcs zaplaceno
  1000.00 ano
expect table banka variabil=1707 doklad pv druh kcs sparovano spardoklad
  000 V BFP 1000.00 ano FP2600001

press "Import elektronického výpisu"
write "Soubor výpisu" $SAMPLES/bank/fio-year.gpc
press "Další >"
expect message "Výpis č. 000 účtu 1 již byl naimportován."
press "Storno"

# A statement whose item has no date is refused with its line, and stores nothing.
given file $TMP/bez-data.gpc
  0740000192000145399UkazkovaFirmaSroBrno01011400000000100000+00000000080000+00000000060000+00000000040000+002010214              
  0750000192000145399000000000015678900000000020010000000400002000000001100100000120000000013000000PlatbaZaFakturu1234501102050114
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/bez-data.gpc
press "Další >"
screenshot bank-import-no-date
expect message "Výpis nelze načíst: řádek 2 má na pozici 92 prázdné datum."
press "Storno"
expect table banka doklad=002 doklad
