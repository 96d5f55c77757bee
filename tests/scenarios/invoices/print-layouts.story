# A long invoice breaks over pages with its row heading repeated, a foreign one speaks English and shows the tax
# in crowns, and a credit note and an invoice with a deducted advance carry what the law asks of them.
include company.steps
given poh1 doklad=26100001 typfa=15 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." i_ulice="Dlouhá 5" i_psc="612 00" i_misto=Brno dic=CZ25063677 uct=1 variabil=26100001 foruhr="Převodní příkaz" mena=CZK kurz=1 zaklad22=25300 zakzal22=25300 dan22=5313 kcs=30613 zakladkcs=30613 zaklad22c=25300 zakzal22c=25300 dan22c=5313 castka=30613 zakladcast=30613
given poh1r pc=1 material=P001 nazev="Položka číslo 1" mer_jed=ks pocet=1 cena=100 cenapjs=100 kcs=100 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 1. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=2 material=P002 nazev="Položka číslo 2" mer_jed=ks pocet=2 cena=100 cenapjs=100 kcs=200 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 2. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=3 material=P003 nazev="Položka číslo 3" mer_jed=ks pocet=3 cena=100 cenapjs=100 kcs=300 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 3. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=4 material=P004 nazev="Položka číslo 4" mer_jed=ks pocet=4 cena=100 cenapjs=100 kcs=400 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 4. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=5 material=P005 nazev="Položka číslo 5" mer_jed=ks pocet=5 cena=100 cenapjs=100 kcs=500 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 5. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=6 material=P006 nazev="Položka číslo 6" mer_jed=ks pocet=6 cena=100 cenapjs=100 kcs=600 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 6. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=7 material=P007 nazev="Položka číslo 7" mer_jed=ks pocet=7 cena=100 cenapjs=100 kcs=700 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 7. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=8 material=P008 nazev="Položka číslo 8" mer_jed=ks pocet=8 cena=100 cenapjs=100 kcs=800 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 8. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=9 material=P009 nazev="Položka číslo 9" mer_jed=ks pocet=9 cena=100 cenapjs=100 kcs=900 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 9. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=10 material=P010 nazev="Položka číslo 10" mer_jed=ks pocet=10 cena=100 cenapjs=100 kcs=1000 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 10. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=11 material=P011 nazev="Položka číslo 11" mer_jed=ks pocet=11 cena=100 cenapjs=100 kcs=1100 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 11. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=12 material=P012 nazev="Položka číslo 12" mer_jed=ks pocet=12 cena=100 cenapjs=100 kcs=1200 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 12. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=13 material=P013 nazev="Položka číslo 13" mer_jed=ks pocet=13 cena=100 cenapjs=100 kcs=1300 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 13. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=14 material=P014 nazev="Položka číslo 14" mer_jed=ks pocet=14 cena=100 cenapjs=100 kcs=1400 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 14. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=15 material=P015 nazev="Položka číslo 15" mer_jed=ks pocet=15 cena=100 cenapjs=100 kcs=1500 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 15. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=16 material=P016 nazev="Položka číslo 16" mer_jed=ks pocet=16 cena=100 cenapjs=100 kcs=1600 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 16. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=17 material=P017 nazev="Položka číslo 17" mer_jed=ks pocet=17 cena=100 cenapjs=100 kcs=1700 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 17. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=18 material=P018 nazev="Položka číslo 18" mer_jed=ks pocet=18 cena=100 cenapjs=100 kcs=1800 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 18. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=19 material=P019 nazev="Položka číslo 19" mer_jed=ks pocet=19 cena=100 cenapjs=100 kcs=1900 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 19. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=20 material=P020 nazev="Položka číslo 20" mer_jed=ks pocet=20 cena=100 cenapjs=100 kcs=2000 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 20. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=21 material=P021 nazev="Položka číslo 21" mer_jed=ks pocet=21 cena=100 cenapjs=100 kcs=2100 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 21. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given poh1r pc=22 material=P022 nazev="Položka číslo 22" mer_jed=ks pocet=22 cena=100 cenapjs=100 kcs=2200 dan=21 poznamka="Dodáno na stavbu v Brně, etapa 22. Montáž a revize podle smlouvy o dílo, předávací protokol a podle smlouvy o dílo."
given cisico ico=DE811 nazev="Gama GmbH" kod2=DE stat=Německo
given poh1 doklad=26100002 typfa=15 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=DE811 nazodb="Gama GmbH" i_ulice="Hauptstraße 1" i_psc=80331 i_misto=München i_stat=Německo uct=1 variabil=26100002 mena=EUR kurz=25.285 radkycizi=ano zaklad22=25285 zakzal22=25285 dan22=5309.85 kcs=30594.85 zakladkcs=30594.85 zaklad22c=1000 zakzal22c=1000 dan22c=210 castka=1210 zakladcast=1210
given poh1r pc=1 material=AUDIT nazev="Audit of the site" mer_jed=h pocet=8 cena=125 cenapjs=125 kcs=1000 dan=21
given poh1 doklad=26100003 typfa=15 dobropis=ano datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100003 mena=CZK kurz=1 poznamka="Evidenční číslo původního dokladu: 26100001 Důvod opravy: vrácené zboží" zaklad22=-1000 zakzal22=-1000 dan22=-210 kcs=-1210 zakladkcs=-1210 zaklad22c=-1000 zakzal22c=-1000 dan22c=-210 castka=-1210 zakladcast=-1210
given poh1r pc=1 nazev="Vrácené zboží" pocet=-1 cena=1000 cenapjs=1000 kcs=-1000 dan=21
given poh1 doklad=26100004 typfa=15 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100004 mena=CZK kurz=1 zaklad22=10000 zaloha22=5000 zaldan22=1050 zakzal22=5000 dan22=1050 zalohakcs=6050 zakladkcs=12100 kcs=6050 zaklad22c=10000 zaloha22c=5000 zaldan22c=1050 zakzal22c=5000 dan22c=1050 zalohacast=6050 zakladcast=12100 castka=6050
given poh1r pc=1 nazev="Stavba haly" pocet=1 cena=10000 cenapjs=10000 kcs=10000 dan=21
given poh1 doklad=26100005 typfa=14 datum=10.3.2026 vystavena=10.3.2026 uskut=10.3.2026 splatnost=24.3.2026 ex=ZZ icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100005 mena=CZK kurz=1 predmet="Stavební práce - hala B" zaklad22=50000 zakzal22=50000 kcs=50000 zakladkcs=50000 zaklad22c=50000 zakzal22c=50000 castka=50000 zakladcast=50000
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
