# Customs declarations arrive from a package as the other installation saved them: one of a supplier whom this
# company's partners lack, and of a job that it does not keep, comes beside its neighbour, though the declaration's
# window here would refuse both.
given cisico ico=71234567 nazev="Dovozce GmbH"
given cisico ico=00001 nazev="Celní úřad Praha"
given zak1 zakazka=Z9 popis="Dovoz strojů"
given zav_jcd doklad=FP1 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 uskut=9.3.2026 uplat=9.3.2026 icodod=71234567 nazdod="Dovozce GmbH" icocel=00001 nazcel="Celní úřad Praha" variabil=111 ex=IM narok=1 foruhr=Převodem zakazka=Z9 clo=500 spotrdan=300 zaklad22=5000 dan22=1050 kcs=800
given zav_jcd doklad=FP2 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 uskut=9.3.2026 uplat=9.3.2026 icocel=00001 nazcel="Celní úřad Praha" variabil=222 ex=EX narok=1 foruhr=Převodem clo=300 kcs=300
given file $TMP/customs/obsah.txt
  JSD
menu "Závazky" "Evidence JSD"
press "Uložení do souboru"
file $TMP/customs
expect message "Počet uložených záznamů: 2"

company sqlite
given cisico ico=00001 nazev="Celní úřad Praha"
menu "Závazky" "Evidence JSD"
press "Přihrání ze souboru"
file $TMP/customs
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav_jcd doklad icodod zakazka kcs
  FP1 71234567 Z9 800.00
  FP2 ""       "" 300.00
