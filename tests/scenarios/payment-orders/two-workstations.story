# One workstation prepares payment orders of received invoices while another edits one of those invoices, or an order.
# Neither loses what the other wrote, nothing is stored twice, and what one holds the other may save once it is done.
setting cVrkPrikazAdr $TMP
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" idecislo_p=1234567890
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav1 doklad=FP-7 variabil=2026015 druh=FP datum=1.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=1210 castka=1210 zaklad0=1210 zaklad0c=1210 splatnost=24.3.2026 uct=1 ucet=19-2000145399/0800 konstsym=0308
given zav1 doklad=FP-8 variabil=2026016 druh=FP datum=1.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500 splatnost=24.3.2026 uct=1 ucet=19-2000145399/0800
given zav1 doklad=FP-9 variabil=2026017 druh=FP datum=1.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=300 castka=300 zaklad0=300 zaklad0c=300 splatnost=24.3.2026 uct=1 ucet=19-2000145399/0800

# An invoice that the other workstation is editing cannot be marked, and the message names it; once it is saved, it is
# marked as it is now, with what was typed there.
workstation 2
open Zav1
row 1
page "Karta"
press "Oprava zápisu"
type "Předmět" "Kancelářský papír"
type "Mimo DPH" 1500

workstation 1
open zav1_uhr
press "Označit"
expect message "Záznam Evidence přijatých faktur FP-7 právě někdo mění.\nZkuste to znovu za chvíli."
screenshot order-preparation-busy
expect list "K úhradě" "Č.faktury"

workstation 2
press "Uložení zápisu"

workstation 1
press "Označit"
expect list "K úhradě" "Č.faktury"
  "1 500,00" FP-7

# A marked invoice is held until the preparation is done: the other workstation cannot begin to edit it meanwhile, and
# may edit it afterwards, when it stays sent.
workstation 2
press "Oprava zápisu"
expect message "Tento záznam právě někdo mění.\nZkuste to znovu za chvíli."
expect table zav1 doklad=FP-7 predmet castka uhradit
  "Kancelářský papír" 1500.00 ne

workstation 1
press "OK"
expect message "Do příkazů k úhradě bylo zapsáno dokladů: 1"
expect table zav1 doklad=FP-7 predmet uhradit uhradcast odeslano
  "Kancelářský papír" ano 1500.00 ano

workstation 2
press "Oprava zápisu"
type "Předmět" "Papír A4"
press "Uložení zápisu"
expect table zav1 doklad=FP-7 predmet uhradit uhradcast odeslano
  "Papír A4" ano 1500.00 ano

# An invoice that the other workstation had on show while it was sent is edited as it is now: it stays sent.
workstation 2
page "Přehled"
row 2
page "Karta"

workstation 1
open zav1_uhr
expect list "Č.faktury"
  FP-8
  FP-9
press "Označit"
press "OK"
expect message "Do příkazů k úhradě bylo zapsáno dokladů: 1"

workstation 2
expect "Doklad" FP-8
press "Oprava zápisu"
type "Předmět" "Toner"
press "Uložení zápisu"
expect table zav1 doklad=FP-8 predmet uhradit uhradcast odeslano
  Toner ano 500.00 ano
expect table banprik doklad castka
  FP-7 1500.00
  FP-8 500.00

# An order edited while the other workstation prepares more keeps what was typed, and the list shows the new one
# beside it once saved.
workstation 2
open BanPrik
row 1
page "Karta"
expect "var. symbol" 2026015
press "Oprava zápisu"
type "poznámka" "Nový účet"

workstation 1
open zav1_uhr
press "Označit"
press "OK"
expect message "Do příkazů k úhradě bylo zapsáno dokladů: 1"

workstation 2
press "Uložení zápisu"
page "Přehled"
expect list "Variabilní" "Částka"
  2026015 "1 500,00"
  2026016 "500,00"
  2026017 "300,00"
expect table banprik doklad castka poznamka
  FP-7 1500.00 "Nový účet"
  FP-8 500.00 ""
  FP-9 300.00 ""

# Orders that the other workstation is editing are not sent: no file is written and none is dated paid. Once it has
# saved, they go with what it typed, and after the run it may edit them again.
workstation 2
row 1
page "Karta"
expect "var. symbol" 2026015
press "Oprava zápisu"
type "poznámka" "Pozor, nový účet"

workstation 1
open BanPrik
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
expect message "Záznam Příkazy k úhradě: Alfa s.r.o., VS 2026015 právě někdo mění.\nZkuste to znovu za chvíli."
expect table banprik doklad zaplaceno poznamka
  FP-7 "" "Nový účet"
  FP-8 "" ""
  FP-9 "" ""

workstation 2
press "Uložení zápisu"

workstation 1
press "Vytvoření souboru příkazů pro homebanking"
choose "Z účtu" 1
press "OK"
answer "přehled příkazů" "Ne"
expect message "Soubor příkazů k úhradě byl vytvořen"
answer "datum úhrady" "Ano"
expect file "$TMP/prikaz_1_20260310_001.kpc" "UHL1100326" "0002026015" "0002026016" "0002026017"
expect table banprik doklad zaplaceno poznamka
  FP-7 10.3.2026 "Pozor, nový účet"
  FP-8 10.3.2026 ""
  FP-9 10.3.2026 ""

workstation 2
press "Oprava zápisu"
type "poznámka" "Odesláno"
press "Uložení zápisu"
expect table banprik doklad zaplaceno poznamka
  FP-7 10.3.2026 "Odesláno"
  FP-8 10.3.2026 ""
  FP-9 10.3.2026 ""
