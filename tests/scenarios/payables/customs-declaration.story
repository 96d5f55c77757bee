# A customs declaration of an import owes the office its duties, and is not saved without one; the VAT that the company declares itself is posted
# apart, and the declaration is paid in cash from its own toolbar.
given cisico ico=00001 nazev="Celní úřad Praha"
given cisico ico=71234567 nazev="Dovozce GmbH"
menu "Závazky" "Evidence JSD"
press "Nová JCD"
expect "Typ" EX
expect "Nárok" 1
press "Uložení zápisu"
expect message "Datum splatnosti nemůže být prázdné!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "Číslo faktury musí být vyplněno!"
expect message "Datum daňové povinnosti musí být u daňových dokladů vyplněno!"
expect message "Datum uplatnění odpočtu musí být u daňových dokladů vyplněno!"
# Without the office the declaration would owe its total to nobody.
expect message "Celnice musí být vyplněna!"
type "Druh" FP
expect "Číslo JSD" FP2600001
type "Dodavatel" 71234567
expect "Název firmy" "Dovozce GmbH"
type "Celnice" 00001
expect "Název celnice" "Celní úřad Praha"
# The office's number of a declaration is longer than a variable symbol: what does not fit is not cut off unseen.
type "Var.symbol" 26CZ61000010ABCDE1
expect message "Pole „Var.symbol“ pojme nejvýše 10 znaků; co se nevešlo, zapsáno nebylo."
expect "Var.symbol" 26CZ610000
type "Var.symbol" 26CZ0001
type "Vystavena" 8.3.2026
expect "Splatnost" 22.03.2026
# The deduction waits for the declaration to arrive.
type "Daň. povinnost" 9.3.2026
expect "Uplat. odpočtu" 10.03.2026
choose "Typ" IM
screenshot customs-declaration
page "Rozpis"
type "Clo" 500
type "Spotřební daň" 300
type "Základ základní" 5000
expect "DPH základní" "1 050,00"
expect "Celkem" "800,00"
screenshot customs-values
press "Uložení zápisu"
expect table zav_jcd doklad variabil kcs clo spotrdan zaklad22 dan22 ex narok uplat
  FP2600001 26CZ0001 800.00 500.00 300.00 5000.00 1050.00 IM 1 10.03.2026
expect table uct2r md d kcs
  518000 321000 800.00
  343021 343021 1050.00
page "Zaúčtování"
screenshot customs-posting

# Paid in cash: the voucher pays the office what the declaration owes.
press "Zaplacení JCD v hotovosti"
press "OK"
expect table zav_jcd doklad zaplkcs zaplaceno
  FP2600001 800.00 ano
expect table zavp_jcd zaplzpusob zaplkcs
  Pokladna 800.00
page "Platby"
screenshot customs-payments
page "Přehled"
expect list "Datum" "Druh" "Dodavatel" "Splatnost" "Částka Kč" "Zbývá" "Zapl" "Předmět" "Číslo JSD"
  10.03.2026 FP "Dovozce GmbH" 22.03.2026 "800,00" "0,00" ano "" FP2600001
screenshot customs-list

# A kind chosen wrongly is corrected on the saved declaration: its number stays, its posting follows the kind.
page "JSD"
press "Oprava JCD"
type "Druh" FPM
press "Uložení zápisu"
expect table zav_jcd doklad druh
  FP2600001 FPM
# The cash voucher's posting stays as it was.
expect table uct2r md d kcs
  321000 211000 800.00
  501000 321000 800.00
  343021 343021 1050.00

# The next declaration proposes the kind, and tells of the office's symbol that is there already.
press "Nová JCD"
expect "Druh" FP
expect "Číslo JSD" FP2600002
type "Celnice" 00001
type "Var.symbol" 26CZ0001
expect message "Doklad z dané celnice s tímto číslem je již v evidenci jednou zapsán."
press "Obnovení původního stavu"
