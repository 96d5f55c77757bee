# A document of the other system's table that is none of its issued invoices is left out and counted only in the
# total: the closing message says how many invoices of all the documents went in, and tells of no interruption, since
# nothing was interrupted.
include company.steps
setting cVrkPrenosAdr "$TMP"
given table-file $TMP/tabulka/DOKLADY.DBF outside
  zak_druh zak_cis zak_dat dokl_druh dokl_pfx dokl_cis dokl_dat duzp_dat splat_dat zakzn_jmen zakzn_id zakzn_ico zakzn_dic zakzn_ulic zakzn_psc zakzn_obec rozliseni poc_sklad dph_szb zaklad_1 zaklad_2 zaklad_0 dph_1 dph_2
  Z A 02.03.2026 F 202001 15 "02.03.2026 10:15" 02.03.2026 16.03.2026 "Alfa s.r.o." 1 25063677 CZ25063677 "Dlouhá 5" 61200 Brno MONTAZ 1 21 1000 0 0 210 0
  Z B 02.03.2026 F 202101 16 "02.03.2026 10:15" 02.03.2026 16.03.2026 "Alfa s.r.o." 1 25063677 CZ25063677 "Dlouhá 5" 61200 Brno MONTAZ 1 21 500 0 0 105 0
open Poh1
right-click "Přihrání ze souboru"
choose "Tabulka řádků dokladů (DBF)"
type "Druh dokladu" FV
press "OK"
file "$TMP/tabulka/DOKLADY.DBF"
screenshot outside-table-skipped
expect message "Bylo přihráno 1 faktur z celkových 2." not "přerušení"
expect table poh1 variabil kcs
  15 1210.00

# A table of some gigabytes, nearly all of it a hole in the file, is refused by its size before it is read.
given file $TMP/tabulka/VELKA.DBF
  0
spoil file $TMP/tabulka/VELKA.DBF at 2147483000 00
right-click "Přihrání ze souboru"
choose "Tabulka řádků dokladů (DBF)"
type "Druh dokladu" FV
press "OK"
file "$TMP/tabulka/VELKA.DBF"
expect message "VELKA.DBF" "je příliš velký"
expect table poh1 variabil
  15
