# A bank entry takes its number from its statement, so the bank kinds of the predecessor, which have no number series
# of their own, lack nothing: the take-over's closing list does not name them, and the first statement after it is
# saved with one.
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Status Rok Obdobi Uzaverka PlatceDph AutoBanka SazDph1 SazDph2 nZaokrDp splatdnu
  "Dřevo Vrba s.r.o." 924 25063677 CZ25063677 "Lipová 7" Mělník 27601 STATUS 2025 12 31.12.2024 ano ano 12 21 1 14
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATA\
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev Md D
  BP BP "Bankovní příjmy" 221000 311000
  BV BV "Bankovní výdaje" 321000 221000
given predecessor-file $TMP/PEL/DATA/OSNOVA.DBF Osnova
  Klic Nazev
  221000 "Bankovní účty"
  311000 Odběratelé
  321000 Dodavatelé
  411000 "Základní kapitál"
given predecessor-file $TMP/PEL/DATA/UCT1.DBF Uct1
  Klic MdPoc DPoc
  221000 10000 0
  411000 0 10000
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 0 0 10000
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Kcs Mena Kurz Castka Pcastka Kniha Obsah
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení"
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisdokl prihrano=ne druh cisrada
  BP ""
  BV ""

open Banka
press "Nový zápis"
choose "Účet" B
choose "P/V" V
type "Druh" BV
type "Č.výpisu" 1
type "Zaplaceno" 15.12.2025
type "Částka" 250
press "Uložení zápisu"
expect table banka doklad druh kcs
  1 BV 250.00
