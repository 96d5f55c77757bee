# In tax records a final invoice deducts the advance paid by bank with its tax, as in full books; its entry in the
# journal of expected entries awaits nothing more, since the advance's payment was income already.
company tax-records
include paid-advance.steps
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  ZD1 "12 100,00"
press "Uložení zápisu"
page "Zaúčtování"
screenshot final-invoice-tax-records
expect table poh1 doklad typfa zakladkcs zalohakcs kcs zaplaceno
  26100001 18 12100.00 12100.00 0.00 ano
expect table poh1dz dokladfa bapoza dokladdz zaklad2 dan2 kc
  26100001 Z ZD1 10000.00 2100.00 12100.00
expect table danzal doklad cerpkcs cerpano
  ZD1 12100.00 ano
expect table uct9 doklad=26100001 kcs
  0
expect list "Sloupec" "Kč" "Text"
  2.02. "10 000,00" "Záloha na stavební práce"
  2.02. "-10 000,00" "Odečet zálohy"
expect "Čeká na realizaci" "0,00"
expect table uct2 doklad
