# An order typed by hand finds its payee by the account; a copy is a new, unpaid order; the paid orders are deleted
# in bulk, and the orders travel to another company in a transfer package.
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=19-2000145399/0800
open BanPrik
press "Nový zápis"
expect focus "Číslo účtu"
choose "Účet" 1
type "Číslo účtu" 19-2000145399
type "/" 0800
expect "Firma" "Alfa s.r.o."
type "Částka" 500
type "var. symbol" 123
type "Splatnost" 20.3.2026
press "Uložení zápisu"
expect table banprik typ firma ucet bank castka zaplatit zdroj
  P "Alfa s.r.o." 19-2000145399 0800 500.00 ano ""

change banprik set zaplaceno=12.3.2026 doklad=X-1 uzivatel=jana
press "Kopie zápisu"
expect focus "Splatnost"
press "Uložení zápisu"
expect table banprik firma zaplaceno zapldne zaplatit zdroj uzivatel uzivdat doklad
  "Alfa s.r.o." 12.3.2026 20.3.2026 ano ""                "jana"  ""        X-1
  "Alfa s.r.o." ""        ""        ano "Příkaz k úhradě" "KOPIE" 10.3.2026 ""

press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 2"

press "Hromadné mazání"
answer "Opravdu chcete vymazat 1 uhrazených" "Ano"
expect table banprik zaplaceno
  ""

company
open BanPrik
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table banprik firma zdroj
  "Alfa s.r.o." ""
  "Alfa s.r.o." "Příkaz k úhradě"
