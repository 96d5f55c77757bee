# A named pipe typed as the statement's file is refused by its name before anything waits on it; the first step stays
# open for another file.
given pipe "$TMP/roura.gpc"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" "$TMP/roura.gpc"
press "Další >"
expect message "roura.gpc není obyčejný soubor, nelze jej číst."
expect window "Import elektronického výpisu"
press "Storno"
expect table banka doklad
