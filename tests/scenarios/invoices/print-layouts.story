# A long invoice breaks over pages with its row heading repeated, a foreign one speaks English and shows the tax
# in crowns, and a credit note and an invoice with a deducted advance carry what the law asks of them.
include company.steps
given invoice doklad=26100001 typfa=15 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." i_ulice="Dlouhá 5" i_psc="612 00" i_misto=Brno dic=CZ25063677 uct=1 variabil=26100001 foruhr="Převodní příkaz" mena=CZK kurz=1
  pc material nazev mer_jed pocet cena cenapjs kcs dan poznamka
  1 P001 "Položka číslo 1" ks 1 100 100 100 21 "Dodáno na stavbu v Brně, etapa 1. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  2 P002 "Položka číslo 2" ks 2 100 100 200 21 "Dodáno na stavbu v Brně, etapa 2. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  3 P003 "Položka číslo 3" ks 3 100 100 300 21 "Dodáno na stavbu v Brně, etapa 3. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  4 P004 "Položka číslo 4" ks 4 100 100 400 21 "Dodáno na stavbu v Brně, etapa 4. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  5 P005 "Položka číslo 5" ks 5 100 100 500 21 "Dodáno na stavbu v Brně, etapa 5. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  6 P006 "Položka číslo 6" ks 6 100 100 600 21 "Dodáno na stavbu v Brně, etapa 6. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  7 P007 "Položka číslo 7" ks 7 100 100 700 21 "Dodáno na stavbu v Brně, etapa 7. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  8 P008 "Položka číslo 8" ks 8 100 100 800 21 "Dodáno na stavbu v Brně, etapa 8. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  9 P009 "Položka číslo 9" ks 9 100 100 900 21 "Dodáno na stavbu v Brně, etapa 9. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  10 P010 "Položka číslo 10" ks 10 100 100 1000 21 "Dodáno na stavbu v Brně, etapa 10. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  11 P011 "Položka číslo 11" ks 11 100 100 1100 21 "Dodáno na stavbu v Brně, etapa 11. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  12 P012 "Položka číslo 12" ks 12 100 100 1200 21 "Dodáno na stavbu v Brně, etapa 12. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  13 P013 "Položka číslo 13" ks 13 100 100 1300 21 "Dodáno na stavbu v Brně, etapa 13. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  14 P014 "Položka číslo 14" ks 14 100 100 1400 21 "Dodáno na stavbu v Brně, etapa 14. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  15 P015 "Položka číslo 15" ks 15 100 100 1500 21 "Dodáno na stavbu v Brně, etapa 15. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  16 P016 "Položka číslo 16" ks 16 100 100 1600 21 "Dodáno na stavbu v Brně, etapa 16. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  17 P017 "Položka číslo 17" ks 17 100 100 1700 21 "Dodáno na stavbu v Brně, etapa 17. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  18 P018 "Položka číslo 18" ks 18 100 100 1800 21 "Dodáno na stavbu v Brně, etapa 18. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  19 P019 "Položka číslo 19" ks 19 100 100 1900 21 "Dodáno na stavbu v Brně, etapa 19. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  20 P020 "Položka číslo 20" ks 20 100 100 2000 21 "Dodáno na stavbu v Brně, etapa 20. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  21 P021 "Položka číslo 21" ks 21 100 100 2100 21 "Dodáno na stavbu v Brně, etapa 21. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
  22 P022 "Položka číslo 22" ks 22 100 100 2200 21 "Dodáno na stavbu v Brně, etapa 22. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given cisico ico=DE811 nazev="Gama GmbH" kod2=DE stat=Německo
given invoice doklad=26100002 typfa=15 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=DE811 nazodb="Gama GmbH" i_ulice="Hauptstraße 1" i_psc=80331 i_misto=München i_stat=Německo uct=1 variabil=26100002 mena=EUR kurz=25.285 radkycizi=ano
  pc material nazev mer_jed pocet cena cenapjs kcs dan
  1 AUDIT "Audit of the site" h 8 125 125 1000 21
given invoice doklad=26100003 typfa=15 dobropis=ano datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100003 mena=CZK kurz=1 poznamka="Evidenční číslo původního dokladu: 26100001 Důvod opravy: vrácené zboží"
  pc nazev pocet cena cenapjs kcs dan
  1 "Vrácené zboží" -1 1000 1000 -1000 21
given invoice doklad=26100004 typfa=15 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100004 mena=CZK kurz=1 zaloha22=5000 zaldan22=1050
  pc nazev pocet cena cenapjs kcs dan
  1 "Stavba haly" 1 10000 10000 10000 21
given invoice doklad=26100005 typfa=14 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=ZZ icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100005 mena=CZK kurz=1 predmet="Stavební práce - hala B" zaklad22=50000
open Poh1
row 1
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/dlouhá"
press "OK"
expect file "$TMP/dlouhá.pdf" "Označení Název" "Strana 1 z 3" "Faktura – daňový doklad 26100001" "Označení Název" "Položka číslo 22" "21 % 25 300,00" "K úhradě" "Strana 3 z 3"

# A foreign invoice in English: rows and totals in euros, the tax also in crowns, at the invoice's rate.
page "Přehled"
row 2
page "Faktura"
press "Další sestavy"
choose "Jazyk" anglicky
tick "Částky i v Kč"
screenshot print-options
press "OK"
choose "PDF"
type "Soubor" "$TMP/english"
press "OK"
expect file "$TMP/english.pdf" "Invoice – tax document No. 26100002" "Supplier Customer" "Gama GmbH" "Date of issue 10.03.2026" "Audit of the site 8 h 125,00 21 % 1 000,00 210,00 1 210,00" "VAT summary" "21 % 1 000,00 210,00 1 210,00 25 285,00 5 309,85" "Exchange rate 1 EUR = 25,285 CZK" "Amount due in CZK 30 594,85 CZK" "Amount due 1 210,00 EUR" "Page 1 of 1"
expect not-in-file "$TMP/english.pdf" "Faktura" "Datum"

# A credit note names the corrected invoice and asks for no payment.
page "Přehled"
row 3
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/dobropis"
press "OK"
expect file "$TMP/dobropis.pdf" "Opravný daňový doklad č. 26100003" "Evidenční číslo původního dokladu: 26100001" "Důvod opravy: vrácené zboží" "21 % -1 000,00 -210,00 -1 210,00" "K úhradě -1 210,00 CZK"
expect not-in-file "$TMP/dobropis.pdf" "QR Platba"

# A final invoice deducts its advance by rate; an invoice without rows under reverse charge says who pays the tax.
page "Přehled"
row 4
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/konečná"
press "OK"
expect file "$TMP/konečná.pdf" "21 % 10 000,00 2 100,00 12 100,00" "Odečtené zálohy 21 % -5 000,00 -1 050,00 -6 050,00" "Celkem 5 000,00 1 050,00 6 050,00" "Celkem 12 100,00" "Odečtené zálohy -6 050,00" "K úhradě 6 050,00 CZK"

page "Přehled"
row 5
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/pdp"
press "OK"
expect file "$TMP/pdp.pdf" "Stavební práce - hala B" "21 % 50 000,00 0,00 50 000,00" "K úhradě 50 000,00 CZK" "Daň odvede zákazník."
expect not-in-file "$TMP/pdp.pdf" "Označení"
