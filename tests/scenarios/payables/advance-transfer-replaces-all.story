# A package taken in to replace the register's records deletes every received advance invoice here, one that is not
# cancelled and whose window would refuse to delete it too, and leaves those of the package.
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad22=100 dan22=21 zaklad22c=100 dan22c=21 kcs=121 castka=121
given file $TMP/advances/obsah.txt
  Zálohy
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Uložení do souboru"
file $TMP/advances
expect message "Počet uložených záznamů: 1"

company sqlite
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav3 doklad=FZ9 druh=FZP datum=2.3.2026 dosla=2.3.2026 splatnost=16.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=999 mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad0=300 zaklad0c=300 kcs=300 castka=300
setting nVrkPrihrej21 13
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Vymazání faktury"
expect message "Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!"
press "Přihrání ze souboru"
file $TMP/advances
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav3 doklad kcs
  FZ1 121.00
