# In tax records general documents are the non-cash operations, and go to the cash journal by columns.
company tax-records
menu "Účetnictví" "Nepeněžní operace"
expect window "Nepeněžní operace"
press "Nový doklad"
type "Druh" X
choose "P/V/N" V
type "Uskut.zd.pl." 10.03.2026
choose "Typ" D1
choose "Nárok" 1
expect hidden KR HV Ztráta
page "Položky"
row 1
expect hidden "Má dáti" Dal
type zaklad22 1000
type sloupec 3.01.

# A kind whose column is one of income does not fit an expenditure.
change cisdokl druh=X set sloupec=2.01.
press "Uložení zápisu"
expect message "Doklad odpovídá výdeji, ale Druh dokladu odpovídá příjmu!"
expect table uct8r sloupec
change cisdokl druh=X set sloupec=""
press "Uložení zápisu"
expect table uct8r sloupec kcs
  3.01. 1000.00
  5.01. 210.00
page "Zaúčtování"
screenshot general-tax-records-posting

# Its package takes the cash journal along to another company of tax records.
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 1"
company tax-records
menu "Účetnictví" "Nepeněžní operace"
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table uct8r sloupec kcs
  3.01. 1000.00
  5.01. 210.00

# Its archive has the same caption.
menu "Účetnictví" "Archiv" "Nepeněžní operace"
expect window "Nepeněžní operace"
