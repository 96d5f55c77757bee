# A statement whose item brings a longer advice than the entry keeps is refused, naming the line of the file and
# the field, and nothing of it is stored: the advice would be stored cut. The format's advice lines join with a blank,
# so two lines of two full fields each come to 141 characters.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK
given file $TMP/vypis.gpc
  "0740000002501129872Ukázka s.r.o.       01032600000000000000+00000000050000+00000000000000+00000000050000+007100326"
  "0750000002501129872000000000000000000000000000000000000400002002610000100000000000000000000100326Platba              00203100326"
  "0750000002501129872000000000000000000000000000000000000100002000000000000000000000000000000100326Platba              00203100326"
  "078Úhrada za montáž příček a podhledů, druhé podlaží, objednávka 2026/118"
  "079Doplatek po převzetí díla bez vad a nedodělků podle protokolu č. 17/26"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
expect message "3 výpisu" avízo
expect table banka doklad
