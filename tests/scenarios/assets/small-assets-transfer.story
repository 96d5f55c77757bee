# A package that holds one small asset's number twice is refused, and the message names the number and says why.
given dmaj1 invent=D001 nazev="Skříň" pocet=1
given table-file $TMP/dmaj1.DBF dmaj1
  id invent nazev   pocet
  1  D001   "Židle" 1
  2  D002   "Stůl"  1
  3  D001   "Lampa" 1
open Dmaj1
page "Přehled"
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Invent.číslo D001: Toto inventární číslo je již zavedeno!"
expect message "Import souborů nebyl úspěšný."
expect table dmaj1 invent nazev
  D001 "Skříň"
