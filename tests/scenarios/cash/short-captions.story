# Among the open windows the cash book, the cash registers and the foreign-currency cash book go by their short
# captions, the two books on the archive too.
open Poklad
open Pokladny
open Poklad_z
open CisIco
page "POKL.DEN."
expect window "Pokladní deník"
page "POKLADNY"
expect window "Pokladny"
page "VAL.DEN."
expect window "Valutový pokladní deník"
screenshot cash-short-captions

company
open PokladArchiv
open Poklad_zArchiv
open CisIco
page "POKL.DEN."
expect window "Pokladní deník - Archiv"
page "VAL.DEN."
expect window "Valutový pokladní deník - Archiv"
