# A foreign statement entry that the predecessor keeps without a partner comes as it was, and the window refuses to
# save it again unchanged: the closing list names it, so that the partner is given before it is saved.
include pelmar-company.steps
given kurzyr datum=1.1.2026 devizy=25
given predecessor-file $TMP/PEL/DATA/KURZY.DBF Kurzy
  Klic Nazev Mnozstvi Devizy Vnakup Vprodej PocStav Stav PocStavKc StavKc
  czk Koruna 0 0 0 0 0 0 0 0
  EUR Euro 1 25 24 26 0 0 0 0
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet Mena PocStav Prijem Vydej Stav PocStavZah PrijemZahr VydejZahr StavZahr
  B "Běžný účet" 123456789/0800 "" 10000 0 500 9500 0 0 0 0
  E "Devizový účet" 223456789/0800 EUR 0 0 0 0 0 0 0 0
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev Md D DanMd DanD
  FV1 FV "Vydané faktury" "" "" 311000 343000
  FP FP "Přijaté faktury" "" "" 343000 321000
  PP PP "Pokladní příjmy" "" "" "" ""
  BP BP "Bankovní příjmy" 221000 311000 "" ""
  BV BV "Bankovní výdaje" "" "" "" ""
  INT IN "Interní doklady" "" "" "" ""
given predecessor-file $TMP/PEL/DATA/BANKA_Z.DBF Banka_z
  Doklad Druh Datum Pv Uct Mena Kurz Castka Kcs Kniha Variabil Obsah Denik
  2 BP 26.11.2025 P E EUR 25 100 2500 0 "" "Záloha od odběratele" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Valutové bankovní výpisy, doklad 2: IČO nemůže být prázdné!"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# Opened and saved as it came, the entry is refused by the words that the list gave.
open Banka_z
row 1
key F2
press "Uložení zápisu"
expect message "IČO nemůže být prázdné!"
