# The depreciation calculator computes and prints a plan for each method of the card's group.
setting cVrkFirma "Alfa s.r.o."
given maj1 invent=S2 nazev="Obráběcí stroj" skupina=2 porizov=500000 ucporizov=500000 datuved=10.3.2026
given maj1 invent=Z2 nazev="Lis" skupina=Z2 porizov=500000 ucporizov=500000 datuved=10.3.2026
given maj1 invent=H36 nazev="Software" skupina=H36 porizov=360000 ucporizov=360000 datuved=15.3.2026
given maj1 invent=K2 nazev="Fotovoltaika" skupina=K2 porizov=1200000 ucporizov=1200000 datuved=20.6.2024
given maj1 invent=LIM nazev="Osobní automobil" skupina=2 porizov=2500000 ucporizov=2500000 limit=2000000 pomerlimpc=0,8 datuved=10.3.2026
given maj1 invent=TZ nazev="Budova dílny" skupina=2 porizov=500000 ucporizov=500000 datuved=1.5.2024 prerusodp=ano zhod_kcs=100000 zhod_dat=1.8.2025
given maj1z datum=1.8.2025 doklad=TZ1 kcs=100000
open Maj1

# Straight-line, group 2.
find S2
page "Karta"
press "Odpisová kalkulačka"
expect list Rok Odpis Oprávky "Zůstatková cena"
  2026  "55 000,00"   "55 000,00" "445 000,00"
  2027 "111 250,00" "166 250,00" "333 750,00"
  2028 "111 250,00" "277 500,00" "222 500,00"
  2029 "111 250,00" "388 750,00" "111 250,00"
  2030 "111 250,00" "500 000,00"       "0,00"
screenshot depreciation-plan
press "Tisk plánu"
choose "PDF"
type "Soubor" "$TMP/rovnoměrný"
press "OK"
expect file "$TMP/rovnoměrný.pdf" "Plán odpisů" "S2 Obráběcí stroj" "rovnoměrný (§ 31)" "2026 11,00 55 000,00 55 000,00 445 000,00" "2030 22,25 111 250,00 500 000,00 0,00"

# Accelerated, by the coefficients.
page "Přehled"
find Z2
page "Karta"
press "Odpisová kalkulačka"
expect list Rok Odpis
  2026 "100 000,00"
  2027 "160 000,00"
  2028 "120 000,00"
  2029  "80 000,00"
  2030  "40 000,00"
press "Tisk plánu"
choose "PDF"
type "Soubor" "$TMP/zrychlený"
press "OK"
expect file "$TMP/zrychlený.pdf" "zrychlený (§ 32)" "2026 5,00 100 000,00" "2028 4,00 120 000,00" "2030 2,00 40 000,00"

# Intangible, by the months after putting into use.
page "Přehled"
find H36
page "Karta"
press "Odpisová kalkulačka"
expect list Rok "Sazba / koef. / měsíců" Odpis
  2026  "9,00"  "90 000,00"
  2027 "12,00" "120 000,00"
  2028 "12,00" "120 000,00"
  2029  "3,00"  "30 000,00"
press "Tisk plánu"
choose "PDF"
type "Soubor" "$TMP/nehmotný"
press "OK"
expect file "$TMP/nehmotný.pdf" "nehmotný majetek (§ 32a)" "2029 3,00 30 000,00 360 000,00 0,00"

# Extraordinary: 60 % in the first twelve months, 40 % in the next twelve.
page "Přehled"
find K2
page "Karta"
press "Odpisová kalkulačka"
expect list Rok Odpis
  2024 "360 000,00"
  2025 "600 000,00"
  2026 "240 000,00"
press "Tisk plánu"
choose "PDF"
type "Soubor" "$TMP/mimořádný"
press "OK"
expect file "$TMP/mimořádný.pdf" "mimořádné odpisy (§ 30a)" "2026 6,00 240 000,00 1 200 000,00 0,00"

# A price limit shortens each year by the ratio, and the plan shows both.
page "Přehled"
find LIM
page "Karta"
press "Odpisová kalkulačka"
expect list Rok Odpis "Zkrácený odpis"
  2026 "275 000,00" "220 000,00"
  2027 "556 250,00" "445 000,00"
  2028 "556 250,00" "445 000,00"
  2029 "556 250,00" "445 000,00"
  2030 "556 250,00" "445 000,00"
press "Tisk plánu"
choose "PDF"
type "Soubor" "$TMP/limit"
press "OK"
expect file "$TMP/limit.pdf" "limit 2 000 000,00 Kč, poměr 0,800000" "Zkrácený odpis" "2026 11,00 275 000,00 220 000,00" "Celkem 2 500 000,00 2 000 000,00"

# An improvement raises the price from its year on, at the increased rate; the interrupted processed year is left out.
page "Přehled"
find TZ
page "Karta"
press "Odpisová kalkulačka"
expect list Rok Odpis "Zůstatková cena"
  2024  "55 000,00" "445 000,00"
  2025 "120 000,00" "425 000,00"
  2026       "0,00" "425 000,00"
  2027 "120 000,00" "305 000,00"
  2028 "120 000,00" "185 000,00"
  2029 "120 000,00"  "65 000,00"
  2030  "65 000,00"       "0,00"
press "Tisk plánu"
choose "PDF"
type "Soubor" "$TMP/zhodnocení"
press "OK"
expect file "$TMP/zhodnocení.pdf" "technické zhodnocení 100 000,00 Kč" "odpisy přerušeny" "2026 0,00 0,00 175 000,00 425 000,00"

# The calculator works on a stored card only.
press "Oprava karty"
expect disabled "Odpisová kalkulačka"
press "Obnovení původního stavu"
page "Odpisy"
expect disabled "Odpisová kalkulačka"
