# A general document's supply code stands on receipts alone, opens only for the types that allow one, and shows its
# longest text whole beside its label.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
expect "P/V/N" P
choose "Nárok" X
choose "Typ" D1
expect disabled "Kód plnění"

choose "Typ" U5
expect enabled "Kód plnění"
expect options "Kód plnění"
  nevyplněn
  "0 dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"
  "1 přemístění obch.maj.plátcem do jiného člen.státu(§13,odst.6)"
  "2 dodání zboží uvnitř ES formou třístran.obchodu(§17)"
  "3 poskytování služeb s místem plnění v EU (§9 odst.1)"
choose "Kód plnění" 0
expect kodpln "0"
expect whole "Kód plnění"
screenshot read-supply-code-general-longest
choose "Typ" D1
pass "Typ"
expect disabled "Kód plnění"

# Outside VAT the field is hidden.
choose "P/V/N" N
expect hidden "Kód plnění"
choose "P/V/N" P

# C1 opens the field again; leaving it asks nothing.
choose "Typ" C1
expect enabled "Kód plnění"
pass "Kód plnění"
choose "Kód plnění" 1

# An expenditure hides the field; back on a receipt it shows the code it had.
choose "P/V/N" V
expect hidden "Kód plnění"
choose "P/V/N" P
expect "Typ" C1
expect enabled "Kód plnění"
expect kodpln "1"
type zaklad0 100
page "Položky"
row 1
type md 311000
type d 602000
press "Uložení zápisu"
expect table uct5 pv ex kodpln
  P C1 1
page "Doklad"
expect kodpln "1"
expect whole "Kód plnění"
screenshot read-supply-code-general-saved

# Tax records keep the supply code of a non-cash receipt as full books do.
company tax-records
menu "Účetnictví" "Nepeněžní operace"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "Nárok" X
choose "Typ" U1
expect enabled "Kód plnění"
choose "Kód plnění" 0
expect whole "Kód plnění"
screenshot read-supply-code-general-tax-records
choose "P/V/N" V
expect hidden "Kód plnění"
