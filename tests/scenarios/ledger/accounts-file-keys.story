# The accounts file's overview answers to Alt+H from its card, as every register's overview does.
open Uct1
page "Karta účtu"
key Alt+H
expect page "Přehled"
