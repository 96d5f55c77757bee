# The accounts file's pages answer to their letters as every register's do: Alt+K the card, Alt+H the overview.
open Uct1
key Alt+K
expect page "Karta účtu"
key Alt+H
expect page "Přehled"
