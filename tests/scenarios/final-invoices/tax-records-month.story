# A month of a VAT payer in tax records: three advances of 12 100 to Alfa, paid by bank with a tax document, by bank
# without one and half in cash; the final invoices deduct them, the rest of one is paid by bank.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 email=fakturace@alfa.cz
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na projekt"
type kcs 10000
press "Uložení zápisu"
press "Nová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na stavbu"
type kcs 10000
press "Uložení zápisu"
press "Nová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na montáž"
type kcs 10000
press "Uložení zápisu"
expect table poh3 doklad kcs
  26200001 12100.00
  26200002 12100.00
  26200003 12100.00
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 12100
press "Uložení zápisu"
given danzal doklad=ZD1 pv=P ico=25063677 kdo="Alfa s.r.o." zaplaceno=10.3.2026 mena=CZK kurz=1 kcs=12100 castka=12100 zaklad2=10000 dan2=2100
change bankar spardoklad=26200001 set danzal=ano dokladdz=ZD1
change banka spardoklad=26200001 set danzal=ano dokladdz=ZD1
press "Nový zápis"
type "Č.výpisu" 2
type "Zaplaceno" 11.3.2026
press "ZAL.."
row 2
press "OK"
type "Částka" 12100
press "Uložení zápisu"
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
page "Položky"
press "ZAL.."
row 3
press "OK"
answer "Mám jej přepsat?" Ano
type "Základ 0%" 6050
press "Uložení zápisu"
expect table uct8r sloupec pv sparevid id_evid kcs
  2.02. P ZAL 1 12100.00
  2.02. P ZAL 2 12100.00
  2.02. P ZAL 3  6050.00
expect table uct9 doklad kcs real_kcs
  26200001 12100.00 12100.00
  26200002 12100.00 12100.00
  26200003 12100.00  6050.00
open Uct8
screenshot month-cash-journal-advances

# The final invoices: the first deducts the tax document, the second the bank payment, the third the cash payment of
# half its amount.
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
page "Zaúčtování"
# Settled by their deductions, the lines of the first two are realised and not shown.
expect list "Sloupec" "Kč" "Realizováno" "Text"
expect "Čeká na realizaci" "0,00"
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
row 2
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
page "Zaúčtování"
screenshot month-final-2
expect list "Sloupec" "Kč" "Realizováno" "Text"
expect table uct9r id_evid=2 sparevid=FAK sloupec kcs real_kcs
  2.02.  10000.00  10000.00
  4.01.   2100.00   2100.00
  2.02. -10000.00 -10000.00
  4.01.  -2100.00  -2100.00
expect "Čeká na realizaci" "0,00"
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
row 3
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
page "Zaúčtování"
screenshot month-final-3
expect list "Sloupec" "Kč" "Realizováno" "Text"
  2.02. "10 000,00" "0,00" "Záloha na montáž"
  4.01. "2 100,00" "0,00" "DPH - základní sazba"
  2.02. "-5 000,00" "0,00" "Odečet zálohy"
  4.01. "-1 050,00" "0,00" "Odečet zálohy"
expect "Čeká na realizaci" "6 050,00"
expect table poh1 doklad zaklad22 dan22 zaloha22 zaldan22 zaloha0 zalohakcs kcs zaplaceno
  26100001 10000.00    0.00 10000.00 2100.00     0.00 12100.00    0.00 ano
  26100002 10000.00 2100.00     0.00    0.00 12100.00 12100.00    0.00 ano
  26100003 10000.00 2100.00     0.00    0.00  6050.00  6050.00 6050.00 ne
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 3
type "Zaplaceno" 20.3.2026
type "Variab.symbol" 26100003
press "FAK.."
press "OK"
press "Uložení zápisu"
expect table uct8r sloupec pv sparevid id_evid kcs
  2.02. P ZAL 1 12100.00
  2.02. P ZAL 2 10000.00
  4.01. P ZAL 2  2100.00
  2.02. P ZAL 3  5000.00
  4.01. P ZAL 3  1050.00
  2.02. P FAK 3  5000.00
  4.01. P FAK 3  1050.00
# The half-paid advance expects only what came of it, as the final invoice expects the rest.
expect table uct9 kcs real_kcs
  12100.00 12100.00
  12100.00 12100.00
   6050.00  6050.00
      0.00     0.00
      0.00     0.00
   6050.00  6050.00
open Uct8
screenshot month-cash-journal

# The bank entry with the tax document saved again keeps its lines and its tax document.
open Banka
page "Přehled"
row 1
press "Oprava zápisu"
press "Uložení zápisu"
expect table bankar id_hlava=1 dokladdz danzal
  ZD1 ano
expect table uct8r id_evid=1 sloupec kcs
  2.02. 12100.00

# The third final invoice bills more, then gives up the deduction of the cash payment.
open Poh1
page "Přehled"
row 3
press "Oprava faktury"
page "Řádky"
row 1
type kcs 12000
press "Uložení zápisu"
expect table poh1 doklad=26100003 zaklad22 dan22 zalohakcs kcs
  12000.00 2520.00 6050.00 8470.00
page "Zaúčtování"
screenshot month-final-3-more
# The payment of the rest realises what the invoice bills, column by column as it came; the deduction waits with the
# rest of the invoice.
expect list "Sloupec" "Kč" "Realizováno" "Text"
  2.02. "12 000,00" "5 000,00" "Záloha na montáž"
  4.01. "2 520,00" "1 050,00" "DPH - základní sazba"
  2.02. "-5 000,00" "0,00" "Odečet zálohy"
  4.01. "-1 050,00" "0,00" "Odečet zálohy"
expect "Čeká na realizaci" "2 420,00"
expect table uct8r sloupec pv sparevid id_evid kcs
  2.02. P ZAL 1 12100.00
  2.02. P ZAL 2 10000.00
  4.01. P ZAL 2  2100.00
  2.02. P ZAL 3  5000.00
  4.01. P ZAL 3  1050.00
  2.02. P FAK 3  5000.00
  4.01. P FAK 3  1050.00
press "Oprava faktury"
page "Zálohy"
row 1
press "Vymazání řádku"
press "Uložení zápisu"
page "Zaúčtování"
screenshot month-final-3-no-deduction
expect "Čeká na realizaci" "8 470,00"
expect table uct8r sloupec pv sparevid id_evid kcs
  2.02. P ZAL 1 12100.00
  2.02. P ZAL 2 10000.00
  4.01. P ZAL 2  2100.00
  2.02. P FAK 3  5000.00
  4.01. P FAK 3  1050.00
  2.02. P ZAL 3  6050.00
# Without the deduction the advance awaits its whole amount again.
expect table uct9 kcs real_kcs
  12100.00 12100.00
  12100.00 12100.00
  12100.00  6050.00
      0.00     0.00
      0.00     0.00
  14520.00  6050.00

# The bank entry of the second advance is corrected after the final invoice: its text, then its amount.
open Banka
page "Přehled"
row 2
press "Oprava zápisu"
page "Položky"
type "Účel platby" "Záloha na stavbu, Alfa"
press "Uložení zápisu"
expect table uct8r id_evid=2 sloupec text kcs
  2.02. "Záloha na stavbu, Alfa" 10000.00
  4.01. "Záloha na stavbu, Alfa"  2100.00
# Its amount may not go below what the final invoice deducts of it.
press "Oprava zápisu"
type "Částka" 11000
press "Uložení zápisu"
expect message "Položka je odečtena v konečné faktuře 26100002 částkou 12100,00. Její částku nelze snížit pod odečtenou částku."
screenshot month-bank-amount
press "Obnovení původního stavu"
expect table uct8r id_evid=2 sloupec sparevid kcs
  2.02. ZAL 10000.00
  4.01. ZAL  2100.00

# The second final invoice, put in the archive, is deleted there: the payment of its advance is income of the advance
# invoice whole again, and may now be lowered.
change poh1 doklad=26100002 set stara=ano archiv=ano starde=ano
menu "Pohledávky" "Archiv" "Vydané faktury"
screenshot month-archive
find 26100002
press "Vymazání faktury"
answer "vymazat" Ano
expect table poh1 doklad
  26100001
  26100003
expect table uct8r id_evid=2 sloupec sparevid kcs
  2.02. ZAL 12100.00
open Banka
press "Oprava zápisu"
type "Částka" 11000
press "Uložení zápisu"
expect table uct8r id_evid=2 sloupec sparevid kcs
  2.02. ZAL 11000.00
expect table bankar kcs spardoklad dokladdz
  12100.00 26200001 ZD1
  11000.00 26200002 ""
  6050.00 26100003 ""
expect table uct9 doklad kcs real_kcs
  26200001 12100.00 12100.00
  26200002 12100.00 11000.00
  26200003 12100.00  6050.00
  26100001     0.00     0.00
  26100003 14520.00  6050.00

# The month's cash journal: 35 200 came in, of which 1 050 is VAT of the final invoice's rest.
menu "Účetnictví" "Peněžní deník"
screenshot month-cash-journal-end
press "Součty"
screenshot month-cash-journal-totals
expect totals "Příjmy" "35 200,00"
expect totals "Výdaje" "0,00"
press "OK"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/peněžní"
press "OK"
expect file "$TMP/peněžní.pdf" "1 Alfa s.r.o. ZalFV 26200001 2.02. 12 100,00" "P2600001 Alfa s.r.o. ZalFV 26200003 2.02. 6 050,00" "2 Alfa s.r.o. Záloha na stavbu, Alfa 2.02. 11 000,00" "3 Alfa s.r.o. FV 26100003 2.02. 5 000,00" "3 Alfa s.r.o. FV 26100003 4.01. 1 050,00" "Celkem 35 200,00"
# By columns, the VAT column holds the month's VAT that came with the payments.
press "Další sestavy"
choose "Peněžní deník po sloupcích"
choose "PDF"
type "Soubor" "$TMP/sloupce"
press "OK"
expect file "$TMP/sloupce.pdf" "2.02. Prodej výrobků a služeb celkem 34 150,00" "4.01. DPH přijatá" "3 Alfa s.r.o. FV 26100003 4.01. 1 050,00" "4.01. DPH přijatá celkem 1 050,00" "Celkem 35 200,00"

# The journal of expected entries: of the 50 820 that the documents expect, 35 200 came and 15 620 awaits.
menu "Účetnictví" "Deník očekávaných zápisů"
screenshot month-expected-entries
press "Součty"
screenshot month-expected-totals
expect totals "Příjmy" "50 820,00"
expect totals "Neuhrazené příjmy" "15 620,00"
press "OK"
press "Další sestavy"
choose "Deník očekávaných zápisů po sloupcích"
choose "PDF"
type "Soubor" "$TMP/očekávané"
press "OK"
expect file "$TMP/očekávané.pdf" "26200002 Alfa s.r.o. Vydaná zálohová faktura 2.02. 12 100,00 1 100,00" "26200003 Alfa s.r.o. Vydaná zálohová faktura 2.02. 12 100,00 6 050,00" "26100001 Alfa s.r.o. Záloha na projekt 2.02. 10 000,00 10.03.2026" "26100001 Alfa s.r.o. Odečet zálohy 2.02. -10 000,00 10.03.2026" "26100003 Alfa s.r.o. Záloha na montáž 2.02. 12 000,00 7 000,00" "4.01. DPH přijatá" "26100003 Alfa s.r.o. DPH - základní sazba 4.01. 2 520,00 1 470,00" "Celkem 50 820,00 0,00 15 620,00 0,00"
