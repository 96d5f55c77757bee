# A configuration written by another hand keeps the due period, the invoices' print layout, the first reduced rate
# and the date of the last closing as texts. Where such a text reads as the number or the day that its setting holds,
# it comes over; where it does not ("abc" days, layout "x", the closing "abc"), it is left out alone as any value that
# cannot be read: its setting keeps the company's value, and the closing list names the field and says why, in the
# words in which the take-over refuses such a text in its data. The other settings and the data come over.
setting nVrkSplatDnu 21
setting nVrkTiskFakt 3
setting nVrkSazDph1 15
setting dVrkUzaverka 31.12.2023
include pelmar-company.steps
# The fields' type becomes a text (C) in the table's head, and their values are written over.
spoil file $TMP/PEL/CONFIG.DBF at 235 43
spoil file $TMP/PEL/CONFIG.DBF at 1643 43
spoil file $TMP/PEL/CONFIG.DBF at 1739 43
spoil file $TMP/PEL/CONFIG.DBF at 1771 43
spoil file $TMP/PEL/CONFIG.DBF at 5233 61 62 63 20 20 20 20 20
spoil file $TMP/PEL/CONFIG.DBF at 5734 61 62 63
spoil file $TMP/PEL/CONFIG.DBF at 5737 78

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj splatdnu: „abc“ není číslo. Nastavení si ponechává svou dosavadní hodnotu." "Konfigurace firmy, záznam 1: CONFIG, údaj tiskfakt: „x“ není číslo. Nastavení si ponechává svou dosavadní hodnotu." "Konfigurace firmy, záznam 1: CONFIG, údaj uzaverka: „abc“ není datum v zápisu den.měsíc.rok. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting nVrkSplatDnu 21
expect setting nVrkTiskFakt 3
expect setting dVrkUzaverka 31.12.2023
# A text that reads as a number comes over, and so does the rest.
expect setting nVrkSazDph1 12
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting nVrkSazDph2 21
expect setting cVrkRok 2025
expect table poh1 doklad icoodb kcs
  25100001 45274649 1210.00
