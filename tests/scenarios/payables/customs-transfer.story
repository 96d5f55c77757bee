# Customs declarations travel to another installation with their payments and are posted there anew; later only their
# paid state follows, except for what the first installation has deleted.
given cisico ico=71234567 nazev="Dovozce GmbH"
given cisico ico=00001 nazev="Celní úřad Praha"
given zav_jcd doklad=FP1 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 uskut=9.3.2026 uplat=9.3.2026 icodod=71234567 nazdod="Dovozce GmbH" icocel=00001 nazcel="Celní úřad Praha" variabil=111 ex=IM narok=1 foruhr=Převodem clo=500 spotrdan=300 zaklad22=5000 dan22=1050 kcs=800
given zav_jcd doklad=FP2 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 uskut=9.3.2026 uplat=9.3.2026 icocel=00001 nazcel="Celní úřad Praha" variabil=222 ex=EX narok=1 foruhr=Převodem clo=300 kcs=300
menu "Závazky" "Evidence JSD"
sort "Číslo JSD"
find FP1
press "Zaplacení JCD v hotovosti"
press "OK"
expect table zav_jcd doklad zaplkcs zaplaceno
  FP1 800.00 ano
  FP2   0.00 ne
given file $TMP/customs/obsah.txt
  JSD
press "Uložení do souboru"
file $TMP/customs
expect message "Počet uložených záznamů: 2"

# Then the second is paid in part, and the package of the paid state is saved too.
find FP2
press "Zaplacení JCD v hotovosti"
write "Částka" 100
press "OK"
given file $TMP/paid/obsah.txt
  JSD
press "Uložení do souboru"
file $TMP/paid
expect message "Počet uložených záznamů: 2"

# Another installation keeps tax records: the declarations come unposted and are posted as expected entries.
company tax-records sqlite
given cisico ico=71234567 nazev="Dovozce GmbH"
given cisico ico=00001 nazev="Celní úřad Praha"
open Zav_jcd
press "Přihrání ze souboru"
file $TMP/customs
answer "Přejete si provést import souborů?" Ano
# The package carries the journal of full books, which tax records do not take.
answer "nepovinný(é) soubor(y): uct9.DBF, uct9r.DBF" Ano
expect message "Import souborů byl dokončený."
expect table zav_jcd doklad kcs zaplkcs zaplaceno
  FP1 800.00 800.00 ano
  FP2 300.00   0.00 ne
expect table uct9 doklad kcs
  FP1 800.00
  FP2 300.00

press "Aktualizace údajů o zaplacení"
file $TMP/paid
answer "Přejete si provést import souborů?" Ano
answer "nepovinný(é) soubor(y): uct9.DBF, uct9r.DBF" Ano
expect message "Import souborů byl dokončený."
expect table zav_jcd doklad zaplkcs zaplaceno
  FP1 800.00 ano
  FP2 100.00 ne
expect table zavp_jcd zapldoklad zaplkcs
  P2600001 800.00
  P2600002 100.00
