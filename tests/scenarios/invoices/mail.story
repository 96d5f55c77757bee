# An invoice goes by e-mail with its PDF and its ISDOC file, and the day of sending is written on it.
include company.steps
setting lVrkOdpDleFak ano
include stock-invoice.steps
expect table sklpoh doklad ico
  SV2600001 25063677
setting lVrkEmailISDOC ano
setting nVrkCert 2
setting lVrkEmailDetail ano
setting lvrkEmailFakDL ano
setting cVrkEmailText2 "Dobrý den,"
setting cVrkEmailText4 "posíláme Vám fakturu <za únor>."
setting cVrkMMdir "$TMP"
given file "$TMP/výkres.pdf"
  výkres haly
given media tabulka=POH1 id_hlava=1 soubor=výkres.pdf popis=Výkres
mail-server
setting cVrkEmailUziv fakturace@koltstavby.cz
date 12.3.2026
press "Odeslat e-mailem"
expect window "Přílohy e-mailu"
press "OK"
expect "Komu" fakturace@alfa.cz
expect "Předmět" "Faktura č. 26100001"
expect hidden "Soubor"
type "Zpráva" "Platbu prosíme do 24. 3."
screenshot invoice-mail
press "OK"
expect message "E-mail byl odeslán."
expect sent 1
  to fakturace@alfa.cz
  subject "Faktura č. 26100001"
  attachments FV_26100001.pdf výkres.pdf FV_26100001_20260312-093000.ISDOC DL_SV2600001.pdf
  body "Platbu prosíme do 24. 3." "Dobrý den," "posíláme Vám fakturu <za únor>." "Faktura číslo: 26100001" "Šroub M8"
expect table poh1 demail
  12.03.2026

# With HTML the texts are escaped, and the user's message takes its place.
setting lvrkEmailHtml ano
press "Odeslat e-mailem"
untick "výkres.pdf"
press "OK"
type "Zpráva" "Díky & zdravím"
press "OK"
expect message "E-mail byl odeslán."
expect sent 2
  body "Dobrý den," "posíláme Vám fakturu &lt;za únor&gt;." "Faktura č. 26100001" "Díky &amp; zdravím" "Cena celkem s DPH"
  lacks "{SEM-PATRI-POZNAMKA}" "<za únor>"
  attachments FV_26100001.pdf FV_26100001_20260312-093000.ISDOC DL_SV2600001.pdf

# While another workstation edits the invoice, the e-mail goes but its day is not written over the edit.
workstation 2
open Poh1
press "Oprava plateb a zaúčtování"
expect message "Opravujete fakturu, ke které je vygenerovaná výdejka."
workstation 1
date 14.3.2026
setting lvrkEmailHtml ne
press "Odeslat e-mailem"
press "OK"
press "OK"
expect message "E-mail byl odeslán."
expect message "Nepodařilo se zapsat datum odeslání emailu! Záznam je blokován jiným uživatelem"
expect mails 3
expect table poh1 demail
  12.03.2026
