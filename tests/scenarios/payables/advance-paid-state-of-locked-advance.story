# The paid state that another installation sends is taken over for a received advance invoice whatever its window
# here would let be done with it: one that is cancelled, dated before the working month and updated by a user who
# could not edit it by hand. Only its paid flag, its paid amount and its payment rows change.
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ1 druh=FZP datum=2.1.2026 dosla=2.1.2026 splatnost=20.1.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad22=100 dan22=21 zaklad22c=100 dan22c=21 kcs=121 castka=121 zaplkcs=121 zaplcastka=121 zaplaceno=ano
given zav3p zapldatum=15.1.2026 zaplzpusob=Banka zapldoklad=B7 zaplkcs=121 zaplcastka=121
given file $TMP/paid/obsah.txt
  Zálohy
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Uložení do souboru"
file $TMP/paid
expect message "Počet uložených záznamů: 1"

company sqlite
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ1 druh=FZP datum=2.1.2026 dosla=2.1.2026 splatnost=20.1.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad22=100 dan22=21 zaklad22c=100 dan22c=21 kcs=121 castka=121 zrusena=ano
user Referent 50
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Oprava faktury"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
press "Aktualizace údajů o zaplacení"
file $TMP/paid
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav3 doklad zrusena kcs zaplkcs zaplaceno
  FZ1 ano 121.00 121.00 ano
expect table zav3p zapldoklad zaplzpusob zaplkcs
  B7 Banka 121.00
