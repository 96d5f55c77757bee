# On a page of an invoice with no invoice to show, neither the print nor the print with options finds one: each says
# so and opens no print dialog, in the issued invoices and in the issued advance invoices alike.
open Poh1
page "Faktura"
press "Tisk"
expect window "Tisk faktury"
expect message "Nemohu najít fakturu k tisku!"
expect windows
page "Řádky"
press "Další sestavy"
expect window "Tisk faktury"
expect message "Nemohu najít fakturu k tisku!"
expect windows

open Poh3
page "Faktura"
press "Další sestavy"
expect window "Tisk faktury"
expect message "Nemohu najít fakturu k tisku!"
expect windows
page "Řádky"
press "Tisk"
expect window "Tisk faktury"
expect message "Nemohu najít fakturu k tisku!"
expect windows
