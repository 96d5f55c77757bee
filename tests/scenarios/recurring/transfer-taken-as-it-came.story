# Recurring payables arrive from a package as the other installation saved them: a card of a lessor whom this
# company's partners lack, and of a centre that it does not list, comes with its calendar beside its neighbour, though
# the card's window here would refuse both.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz"
given cisstred stred=QQ nazev="Vozy" censkup=0
given zav4 evidcis=L001 druh=OP nazev="Leasing vozu" ico=45274649 firma="Beta a.s." stred=QQ ex=D1 narok=1 foruhr="Převodní příkaz" variabil=2026001 prvsplatka=31.3.2026 perioda=měsíc pocsplatek=2 splatka22=1000 dan22=210 splatka=1210 splatkauhr=1210 cena=2420
given zav4k datum=31.3.2026 zaklad22=1000 dan22=210 splatka=1210 kuhrade=1210
given zav4k datum=30.4.2026 zaklad22=1000 dan22=210 splatka=1210 kuhrade=1210
given zav4 evidcis=L002 druh=OP nazev="Pronájem skladu" ex=D1 narok=1 foruhr="Převodní příkaz" variabil=2026002 prvsplatka=1.3.2026 perioda=rok pocsplatek=1 cena=500 zaplaceno=ano
given file $TMP/recurring/obsah.txt
  Opakující se závazky
open Zav4
press "Uložení do souboru"
file $TMP/recurring
expect message "Počet uložených záznamů: 2"

company sqlite
open Zav4
press "Přihrání ze souboru"
file $TMP/recurring
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav4 evidcis ico stred splatka
  L001 45274649 QQ 1210.00
  L002 ""       ""    0.00
expect table zav4k datum splatka
  31.3.2026 1210.00
  30.4.2026 1210.00
