# A final invoice that its paid advance settles goes out as an ISDOC file and comes into another company with the
# advance deducted, nothing left to pay and marked as paid.
include paid-advance.steps
given file "$TMP/prijem/cti.txt"
  import
setting nVrkCert 2
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
press "Export faktury do XML tvaru."
press "OK"
file "$TMP/prijem/KONECNA.ISDOC"
expect message "Export dokončen."

company
include ../invoices/company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad zaklad22 zaloha22 zaldan22 zalohakcs zakladkcs kcs zaplaceno
  26100001 10000.00 10000.00 2100.00 12100.00 12100.00 0.00 ano
expect table poh1r nazev kcs dan
  "Záloha na stavební práce" 10000.00 21
