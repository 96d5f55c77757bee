# A register's dialogs open over the middle of the program's window: the totals, the print and a new invoice's type.
open Poh1
press "Součty"
expect centred
press "OK"
press "Tisk"
expect centred
press "Storno"
press "Nová faktura"
expect centred
press "Storno"
