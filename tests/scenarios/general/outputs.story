# General documents are summed by direction, printed, exported and copied.
given uct5 doklad=X1 druh=X pv=P datum=2.3.2026 uskut=2.3.2026 ex=D1 narok=X obsah=Tržba kcs=1210 zaklad22=1000 dan22=210
given uct5r kcs=1210 zaklad22=1000 dan22=210 md=311000 d=602000 poznamka=Montáž
given uct5 doklad=X2 druh=X pv=V datum=3.3.2026 uskut=3.3.2026 ex=OS narok=0 obsah=Poplatek kcs=500 zaklad0=500 zakazka=Z7 texty="Vedení účtu za únor"
given uct5r kcs=500 zaklad0=500 md=568000 d=221000 poznamka=Banka
given uct5 doklad=X3 druh=X pv=N datum=4.3.2026 uskut=4.3.2026 obsah=Zápočet kcs=300 zaklad0=300 variabil=SOUHRN
given uct5r kcs=300 zaklad0=300 variabil=11 md=321000 d=311000
menu "Účetnictví" "Všeobecné účetní doklady"

press "Součty"
expect totals "Příjem Kč / počet" "1 210,00" 1
expect totals "Výdej počet / Kč" 1 "500,00"
expect totals "Nezahrnuté počet / Kč" 1 "300,00"
expect totals "Celkem počet / Kč" 3 "2 010,00"
expect totals "Základ - 0%" "0,00" "500,00"
expect totals "Základ - 21%" "1 000,00" "0,00"
expect totals "DPH - 21%" "210,00" "0,00"
screenshot general-totals
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Všeobecné účetní doklady" X1 Tržba X2 Poplatek X3 Zápočet "2 010,00"

press "Export dat do Excelu"
choose "zkrácené tvary dokladů"
type "Soubor" "$TMP/doklady.xls"
press "OK"
expect file "$TMP/doklady.xlsx" Doklad PVN Obsah_dokladu X1 Tržba X2
expect not-in-file "$TMP/doklady.xlsx" Id_denik

row 2 Doklad
page "Doklad"
press "Další sestavy"
screenshot general-print-dialog
choose "včetně položek"
tick "Tisknout zakázku"
tick "Tisknout poznámku dokladu"
press "OK"
choose "PDF"
type "Soubor" "$TMP/doklad"
press "OK"
expect file "$TMP/doklad.pdf" "Všeobecný účetní doklad X2" "Z7" "Vedení účtu za únor" "Banka" "Celkem Kč 500,00"

# A document that pays several symbols is not copied; any other one keeps its symbols and loses its dates.
page "Přehled"
row 3 Doklad
press "Kopie zápisu"
expect message "Doklad s více variabilnímy symboly nelze kopírovat."
row 1 Doklad
press "Kopie zápisu"
expect "Uskut.zd.pl." ""
expect "Datum" 10.03.2026
expect "Předmět" Tržba

# A user who may edit only today's documents cannot edit an older one.
press "Obnovení původního stavu"
user Účetní 50 Uct5=50
menu "Účetnictví" "Všeobecné účetní doklady"
row 1 Doklad
press "Oprava dokladu"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."

# Without the right to the ledger the posting page stays closed, whatever the user does in the list.
user Referent 60 Uct5=60 Uct=0
menu "Účetnictví" "Všeobecné účetní doklady"
row 2 Doklad
expect disabled "Zaúčtování"
press "Oprava dokladu"
press "Obnovení původního stavu"
expect disabled "Zaúčtování"
page "Přehled"
row 1 Doklad
expect disabled "Zaúčtování"
