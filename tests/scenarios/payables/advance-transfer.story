# Received advance invoices travel with their payments, are posted anew in tax records, and take a paid state over.
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad22=100 dan22=21 zaklad22c=100 dan22c=21 kcs=121 castka=121
given zav3 doklad=FZ2 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=222 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad0=300 zaklad0c=300 kcs=300 castka=300
menu "Závazky" "Evidence přijatých zálohových faktur"
sort "Č.faktury"
find FZ1
press "Zaplacení faktury v hotovosti"
press "OK"
expect table zav3 doklad zaplkcs zaplaceno
  FZ1 121.00 ano
  FZ2   0.00 ne
expect table zav3p zaplzpusob zaplkcs
  Pokladna 121.00
expect table uct2r md d kcs
  314000 211000 121.00
given file $TMP/advances/obsah.txt
  Zálohy
press "Uložení do souboru"
file $TMP/advances
expect message "Počet uložených záznamů: 2"

# Then the second is paid in part, and the package of the paid state is saved too.
sort "Č.faktury"
find FZ2
press "Zaplacení faktury v hotovosti"
write "Částka" 100
press "OK"
expect table zav3 doklad zaplkcs
  FZ1 121.00
  FZ2 100.00
given file $TMP/paid/obsah.txt
  Zálohy
press "Uložení do souboru"
file $TMP/paid
expect message "Počet uložených záznamů: 2"

# Another installation keeps tax records: the invoices come unposted and are posted as expected entries.
# Its partners list lacks the supplier: the invoices come naming him as they were saved.
company tax-records sqlite
open Zav3
press "Přihrání ze souboru"
file $TMP/advances
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav3 doklad zaplkcs zaplaceno
  FZ1 121.00 ano
  FZ2   0.00 ne
expect table uct9 doklad kcs
  FZ1 121.00
  FZ2 300.00

# Only the paid state of the second package is taken over.
press "Aktualizace údajů o zaplacení"
file $TMP/paid
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav3 doklad zaplkcs zaplaceno
  FZ1 121.00 ano
  FZ2 100.00 ne
expect table zav3p zapldoklad zaplkcs
  P2600001 121.00
  P2600002 100.00
