# The bank's ledger account of a bank account's card has a picker button that says where it looks.
setting lVrkBanUct ano
menu "Banka" "Bankovní účty"
press "Nový zápis"
press "Vyhledání účtu v Souboru účtů. (F4)"
expect window "Vyhledejte účet:"
press "Storno"
