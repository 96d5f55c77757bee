# The archive lists the documents of closed periods: its numbers are typed, its new documents are archived and posted
# into the archive journal, and only there may a document be deleted.
given poh2 doklad=OV24 druh=OV datum=10.12.2025 pripad=10.12.2025 splatnost=20.12.2025 foruhr="Převodní příkaz" kcs=300 stara=ano archiv=ano starde=ano
given poh2 doklad=OV26 druh=OV datum=1.3.2026 pripad=1.3.2026 splatnost=20.3.2026 foruhr="Převodní příkaz" kcs=100
menu "Pohledávky" "Archiv" "Evidence ostatních pohledávek"
expect window "Evidence ostatních pohledávek - Archiv"
expect list "Doklad" "Částka Kč"
  OV24 "300,00"
press "Nový zápis"
type "Druh" OV
expect "Doklad" ""
type doklad A2512
expect variabil A2512
type kcs 700
choose foruhr "Převodní příkaz"
type splatnost 31.12.2025
type pripad 15.12.2025
press "Uložení zápisu"
expect table poh2 doklad=A2512 variabil archiv stara starde
  A2512 ano ano ano
expect table uct2rc md d kcs
  315000 648000 700.00
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  315000 648000 "700,00"
screenshot other-receivables-archive

# Deleting a posted archive document takes its journal document with it; one with payments stays.
press "Vymazání zápisu"
answer "Opravdu" Ano
expect table poh2 doklad
  OV24
  OV26
expect table uct2rc kcs
page "Přehled"
given poh2p zapldatum=1.12.2025 zaplkcs=300 id_hlava=1
change poh2 doklad=OV24 set zaplkcs=300 zaplaceno=ano
press "Zavření evidence"
menu "Pohledávky" "Archiv" "Evidence ostatních pohledávek"
press "Vymazání zápisu"
expect message "Doklad má zapsané platby"

# The register itself deletes nothing, and hides the closed periods when asked to.
open Poh2
expect hidden "Vymazání zápisu"
expect list "Doklad"
  OV24
  OV26
setting lVrkNezobrArchiv ano
press "Zavření evidence"
open Poh2
expect list "Doklad"
  OV26
