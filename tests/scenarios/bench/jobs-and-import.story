# The generators of the jobs' and the import's benchmark: jobs named by invoices and their rows, records spread over
# a count, and ISDOC files written by the program's export that its import takes whole.
change cisrady cisrada=FV1 set citac=2610000000 pevna=3
generate partners 2
generate records zak1 2 zakazka=Z#### popis=@name
generate invoices 3 rows 2 partners 2 jobs 2
expect table poh1 doklad zakazka
  2610000001 Z0001
  2610000002 Z0002
  2610000003 Z0001
expect table poh1r zakazka
  ""
  Z0002
  ""
  Z0001
  ""
  Z0002
generate records poklad 2 doklad=V## pv=V
generate records pokladr 3 id_hlava=#%2 zakazka=Z####%2
expect table pokladr id_hlava zakazka
  1 Z0001
  2 Z0002
  1 Z0001
setting cVrkPoh1Imp "$TMP/in"
setting cVrkPoh1ImpZ "$TMP/archive"
given file "$TMP/archive/a.txt"
  a
generate isdoc "$TMP/in" 2 rows 3 partners 2
open Poh1
press "Načtení faktury z XML tvaru."
choose ISDOC
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
measure isdoc_import_ms press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad=FI0000002 doklad icoodb
  FI0000002 10000002
