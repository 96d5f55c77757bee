# Other payables arrive from a package as the other installation saved them: one without a variable symbol comes
# with no question and no refusal; the question whether to save without the symbol is the window's.
given cisico ico=45274649 nazev="Beta a.s."
given zav2 doklad=OP2600001 druh=OP datum=9.3.2026 pripad=9.3.2026 splatnost=23.3.2026 ico=45274649 kdo="Beta a.s." foruhr="Převodní příkaz" kcs=2000 predmet="Nájem skladu"
given file $TMP/payables/obsah.txt
  Závazky
open Zav2
press "Uložení do souboru"
file $TMP/payables
expect message "Počet uložených záznamů: 1"

company sqlite
given cisico ico=45274649 nazev="Beta a.s."
open Zav2
press "Přihrání ze souboru"
file $TMP/payables
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav2 doklad variabil kcs
  OP2600001 "" 2000.00
