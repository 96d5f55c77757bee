# An advance invoice goes by e-mail with its PDF, and the day of sending is written on it; its subject names its
# variable symbol.
change banucty uct=1 set ucet=2000145399/0800
include advance.steps
setting cVrkEmailText2 "Dobrý den,"
setting cVrkEmailText4 "posíláme Vám zálohovou fakturu."
mail-server
setting cVrkEmailUziv fakturace@koltstavby.cz
date 12.3.2026
press "Odeslat e-mailem"
expect "Komu" fakturace@alfa.cz
expect "Předmět" "Zálohová Faktura č. 26200001"
type "Zpráva" "Zálohu prosíme do 24. 3."
screenshot advance-mail
press "OK"
expect message "E-mail byl odeslán."
expect sent 1
  to fakturace@alfa.cz
  subject "Zálohová Faktura č. 26200001"
  attachments FZ_26200001.pdf
  body "Zálohu prosíme do 24. 3." "Dobrý den," "posíláme Vám zálohovou fakturu."
expect table poh3 demail
  12.03.2026

# The subject names the variable symbol; the detail names the advance invoice as an invoice, its rows without notes.
setting lVrkEmailDetail ano
press "Oprava faktury"
page "Faktura"
type "Var.symbol" 777
page "Řádky"
row 1
press "Detail řádku"
type "Poznámka" "jen interně"
press "Detail řádku"
press "Uložení zápisu"
expect table poh3r poznamka
  "jen interně"
press "Odeslat e-mailem"
expect "Předmět" "Zálohová Faktura č. 777"
press "OK"
expect message "E-mail byl odeslán."
expect sent 2
  subject "Zálohová Faktura č. 777"
  body "Faktura číslo: 26200001" "Záloha na stavební práce"
  lacks "jen interně"

# With the ISDOC file asked for, an advance invoice takes its own.
setting lVrkEmailISDOC ano
setting nVrkCert 2
press "Odeslat e-mailem"
press "OK"
expect message "E-mail byl odeslán."
expect sent 3
  attachments FZ_26200001.pdf FZ_26200001_20260312-093000.ISDOC
