# The payroll's package of jobs and partners tells of the contacts and bank accounts whose partner it lacks, which it
# cannot take: none of them is dropped without a word.
setting cNazevProduktu "Kolt MZD"
company
setting lVrkZakNotDruh ano
given table-file $TMP/balik/zak1.DBF zak1
  id zakazka popis datum ico
  1 Z5 "Oprava střechy" 20.03.2026 45274649
given table-file $TMP/balik/cisico.DBF cisico
  id ico nazev
  2 45274649 "Beta a.s."
given table-file $TMP/balik/cisicok.DBF cisicok
  id id_hlava kontakt
  1 2 "Dvořák Jan"
  2 7 "Novák Petr"
given table-file $TMP/balik/cisicobu.DBF cisicobu
  id id_hlava ucet
  1 7 2501129872/2010
open Zak1
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
expect shown "Počet nalezených chyb: 2" "Kontakty – Kontakt Novák Petr: záznam nebyl přihrán, protože soubor cisico.DBF nemá jeho nadřízený záznam (Číselník organizací). Zapište ho ručně, nebo si vyžádejte balík, který nadřízený záznam má." "Bankovní účty organizací – Účet 2501129872/2010: záznam nebyl přihrán"
press "OK"
expect message "Import souborů byl dokončený."
expect table zak1 zakazka ico
  Z5 45274649
expect table cisicok kontakt
  "Dvořák Jan"
expect table cisicobu ucet
