# The paid state that another installation sends is taken over for an invoice that this company would let nobody
# edit: one of a closed period, registered as a sale and of another branch, dated before the working month, updated by
# a user who could not edit it by hand. Only its paid amounts and payment rows change.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=2.1.2026 vystavena=2.1.2026 uskut=2.1.2026 splatnost=16.1.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem zaplkcs=1210 zaplcastka=1210 zaplaceno=ano
  kcs dan
  1000 21
given poh1p zapldatum=14.1.2026 zaplzpusob=Banka zapldoklad=B7 zaplkcs=1210 zaplcastka=1210
given file $TMP/zaplaceno/obsah.txt
  Faktury
open Poh1
press "Uložení do souboru"
file $TMP/zaplaceno
expect message "Počet uložených záznamů: 1"

company
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=2.1.2026 vystavena=2.1.2026 uskut=2.1.2026 splatnost=16.1.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem stara=ano eet=ano id_eet=7 pobocka=2
  kcs dan
  1000 21
user Referent 50
open Poh1
press "Oprava faktury"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
press "Aktualizace údajů o zaplacení"
file $TMP/zaplaceno
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad kcs zaplkcs zbyva zaplaceno stara eet
  26100001 1210.00 1210.00 0.00 ano ano ano
expect table poh1p zapldoklad zaplzpusob zaplkcs
  B7 Banka 1210.00
