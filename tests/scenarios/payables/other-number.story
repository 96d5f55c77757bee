# The number of an other receivable is not typed, but passing it gives an empty variable symbol the number; in the
# archive the typed number is the symbol, whatever it held.
open Poh2
press "Nový zápis"
type "Druh" OV
expect focus doklad
expect doklad 26400001
expect variabil ""
key Return
expect variabil 26400001
screenshot other-number-passed
press "Obnovení původního stavu"

menu "Pohledávky" "Archiv" "Evidence ostatních pohledávek"
press "Nový zápis"
type "Druh" OV
type variabil 555
type doklad A2601
expect variabil A2601
press "Obnovení původního stavu"
