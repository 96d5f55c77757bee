# A statement import tells what it stored and what it posted. With the bank's automatic posting on, the two receipts
# that pay invoices are posted and the third waits for its kind; with it off, nothing is posted, and the import says
# that automatic posting is off rather than counting entries that would wait.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100011 variabil=11 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  400 0
given invoice doklad=26100012 variabil=12 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  300 0
given invoice doklad=26100021 variabil=21 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  200 0
given invoice doklad=26100022 variabil=22 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given file $TMP/vypis1.gpc
  "0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000075000+00000000000000+00000000075000+001100326"
  "0750000002501129872000000000000000000000000000000000000400002000000001100000000000000000000100326Alfa                00203100326"
  "0750000002501129872000000000000000000000000000000000000300002000000001200000000000000000000100326Alfa                00203100326"
  "0750000002501129872000000000000000000000000000000000000050002000000000000000000000000000000100326Vratka              00203100326"
given file $TMP/vypis2.gpc
  "0740000002501129872Ukazka s.r.o.       10032600000000075000+00000000110000+00000000000000+00000000035000+002110326"
  "0750000002501129872000000000000000000000000000000000000200002000000002100000000000000000000110326Alfa                00203110326"
  "0750000002501129872000000000000000000000000000000000000100002000000002200000000000000000000110326Alfa                00203110326"
  "0750000002501129872000000000000000000000000000000000000050002000000000000000000000000000000110326Vratka              00203110326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis1.gpc
press "Další >"
press "Uložit"
expect message "Počet uložených položek výpisu: 3" "Nezaúčtovaných položek: 1."
expect table banka doklad kcs sparovano id_denik!=0
  001 400.00 ano
  001 300.00 ano
expect table uct1 ucet=221000 mdkon
  700.00

# The bank's automatic posting is switched off: the second statement is stored and paired, and none of it posted.
setting lVrkAutoBanka ne
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis2.gpc
press "Další >"
press "Uložit"
expect message "Počet uložených položek výpisu: 3" "automatické účtování je vypnuto"
expect table banka doklad=002 kcs sparovano id_denik
  200.00 ano 0
  100.00 ano 0
   50.00 ne  0
expect table poh1 doklad zaplkcs zaplaceno
  26100011 400.00 ano
  26100012 300.00 ano
  26100021 200.00 ano
  26100022 100.00 ano
expect table uct1 ucet=221000 mdkon
  700.00
expect table banucty uct=1 stav
  1100.00
