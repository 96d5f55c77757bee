# The paid state comes from another installation's package, except for what that installation has deleted; a user
# who may not change the invoices may not take it.
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 zaklad0=121 zaklad0c=121 kcs=121 castka=121
given zav3 doklad=FZ2 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 nazdod="Alfa s.r.o." variabil=222 mena=CZK kurz=1 ex=D1 narok=1 zaklad0=300 zaklad0c=300 kcs=300 castka=300
given table-file $TMP/pkg/zav3.dbf zav3
  doklad id zaplaceno zaplkcs
  FZ1 1 ano 121
  FZ2 2 ano 300
# The second invoice is marked as deleted in the package.
spoil file $TMP/pkg/zav3.dbf at 457 2A
given table-file $TMP/pkg/zav3p.dbf zav3p
  id id_hlava zapldatum zaplzpusob zapldoklad zaplkcs zaplcastka
  11 1 9.3.2026 Banka B1 121 121
  12 2 9.3.2026 Banka B2 300 300

user Eva 30 Zav1=30
open Zav3
expect disabled "Aktualizace údajů o zaplacení"
user Petr 40 Zav1=40
open Zav3
press "Aktualizace údajů o zaplacení"
file $TMP/pkg
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav3 doklad zaplkcs zaplcastka zaplaceno
  FZ1 121.00 121.00 ano
  FZ2   0.00   0.00 ne
expect table zav3p zapldoklad zaplkcs
  B1 121.00
