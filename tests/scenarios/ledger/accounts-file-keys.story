# The accounts file's overview answers to Alt+H from its card, as every register's overview does; K is the menu's
# "Fakturace", so the card is reached by the next page.
open Uct1
key Ctrl+PgDown
expect page "Karta účtu"
key Alt+H
expect page "Přehled"
