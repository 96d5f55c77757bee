# Foreign set-offs travel with their journal documents too, and are added to those of the other company, where they
# wait unpaired for the matching runs, as they did at home.
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Zap1_z
press "Nový zápis"
choose "P/V" P
type "Druh" ZP
type "Č.zápočtu" ZZ-1
type "Započteno" 10.3.2026
choose "Měna" EUR
type "Kurz" 25
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
press "Uložení zápisu"
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 1"

company
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
given zapoc1_z doklad=ZZ-0 datum=1.3.2026 zaplaceno=1.3.2026 pv=V druh=ZV ico=25063677 organ="Alfa s.r.o." mena=EUR kurz=25 castka=10 kcs=250
open Zap1_z
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zapoc1_z doklad mena kurz castka kcs pmena pcastka sparovano sparevid
  ZZ-0 EUR 25 10.00 250.00 "" 0.00 ne ""
  ZZ-1 EUR 25 100.00 2500.00 EUR 100.00 ne ""
expect table poh1 zaplcastka zaplkcs zaplaceno
  0.00 0.00 ne
expect table uct2 doklad kcs zdroj
  ZZ-1 2500.00 "Provedené zahr. zápočty"
screenshot foreign-set-off-transfer

# A set-off that its window would not save refuses the package.
given table-file $TMP/chybne/zapoc1_z.DBF zapoc1_z
  id datum zaplaceno pv druh doklad ico organ variabil castka kcs mena kurz
  1 10.03.2026 10.03.2026 P ZP ZZ-2 25063677 "Alfa s.r.o." "" 100 2500 XYZ 25
  2 10.03.2026 10.03.2026 P ZP ZZ-3 25063677 "Alfa s.r.o." "" 100 2500 EUR 0
given table-file $TMP/chybne/uct2.DBF uct2
  id doklad
given table-file $TMP/chybne/uct2r.DBF uct2r
  id id_hlava
press "Přihrání ze souboru"
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nDoklad ZZ-2, 10.03.2026, P, 25063677, 2 500,00: Měna nebyla nalezena v Kurzovním lístku!\nDoklad ZZ-3, 10.03.2026, P, 25063677, 2 500,00: Není uveden kurz!"
expect message "Import souborů nebyl úspěšný."
expect table zapoc1_z doklad
  ZZ-0
  ZZ-1
