# A general document with VAT in two rows is posted, the VAT once, from the rows.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano
change cisdokl druh=X set dan22md=343021 dan5md=343012
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
expect "P/V/N" "P - Příjem"
expect "Druh" ""
expect focus "P/V/N"
type "Druh" X
choose "P/V/N" V
type "Uskut.zd.pl." 10.03.2026
expect "Uplat.odpočtu" 10.03.2026
choose "Typ" D1
choose "Nárok" 1
type "IČO" 25063677
expect "Název firmy" "Alfa s.r.o."
type "Předmět" "Nákup materiálu"
page "Položky"
row 1
type zaklad22 1000
expect dan22 "210,00"
type md 501000
type d 321000
press "Nový řádek"
type zaklad5 100
expect dan5 "12,00"
type md 501000
type d 321000
expect "Celkem Kč" "1 322,00"
screenshot general-rows
press "Uložení zápisu"
expect table uct5 doklad kcs zaklad22 dan22 zaklad5 dan5 uplat
  X2600001 1322.00 1000.00 210.00 100.00 12.00 10.03.2026
expect table uct2r md d kcs
  501000 321000 1000.00
  343021 321000 210.00
  501000 321000 100.00
  343012 321000 12.00
page "Zaúčtování"
screenshot general-posting

# The next new document takes the direction and kind of this one, with the next number of its series.
press "Nový doklad"
expect "P/V/N" "V - Výdej"
expect "Druh" X
expect "Č.dokladu" X2600002
press "Obnovení původního stavu"

# Its package goes to another company, where it is posted as it was.
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 1"
company
change cisdokl druh=X set dan22md=343021 dan5md=343012
# The partner is known here too, as a document typed here would need him.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano
menu "Účetnictví" "Všeobecné účetní doklady"
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table uct5 doklad kcs
  X2600001 1322.00
expect table uct2r md d kcs
  501000 321000 1000.00
  343021 321000 210.00
  501000 321000 100.00
  343012 321000 12.00
