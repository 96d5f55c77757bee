# Customs declarations travel with their journal documents, which a receiver in full books takes over.
given cisico ico=71234567 nazev="Dovozce GmbH"
given cisico ico=00001 nazev="Celní úřad Praha"
given zav_jcd doklad=FP1 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 uskut=9.3.2026 uplat=9.3.2026 icodod=71234567 nazdod="Dovozce GmbH" icocel=00001 nazcel="Celní úřad Praha" variabil=111 ex=IM narok=1 foruhr=Převodem clo=500 spotrdan=300 zaklad22=5000 dan22=1050 kcs=800
open Zav_jcd
press "Oprava JCD"
press "Uložení zápisu"
expect table uct2r md d kcs
  518000 321000 800.00
  343021 343021 1050.00
# A line corrected by hand shows that the receiver takes the posting over rather than posting anew.
change uct2r md=518000 set text="Clo a spotřební daň"
given file $TMP/customs/obsah.txt
  JSD
press "Uložení do souboru"
file $TMP/customs
expect message "Počet uložených záznamů: 1"

company
given cisico ico=71234567 nazev="Dovozce GmbH"
given cisico ico=00001 nazev="Celní úřad Praha"
open Zav_jcd
press "Přihrání ze souboru"
file $TMP/customs
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav_jcd doklad kcs
  FP1 800.00
expect table uct2 doklad kcs
  FP1 800.00
expect table uct2r md d kcs text
  518000 321000 800.00 "Clo a spotřební daň"
  343021 343021 1050.00 "DPH - základní sazba"
