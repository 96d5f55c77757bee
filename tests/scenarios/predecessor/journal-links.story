# The predecessor names a document's journal entry by the entry's record number in its journal table. The entries that
# it kept apart are folded into one, with all their lines, and a document that named a folded entry names the one that
# took it in; a record marked as deleted in the journal table moves no link.
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Status Rok Obdobi Uzaverka AutoPoh AutoPoklad
  "Dřevo Vrba s.r.o." 924 STATUS 2025 12 31.12.2024 ano ano
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATA\
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev
  FV1 FV "Vydané faktury"
  PP PP "Pokladní příjmy"
  OV1 OV "Ostatní pohledávky"
given predecessor-file $TMP/PEL/DATA/OSNOVA.DBF Osnova
  Klic Nazev
  211000 Pokladna
  311000 Odběratelé
  343000 "Daň z přidané hodnoty"
  411000 "Základní kapitál"
  604000 "Tržby za zboží"
given predecessor-file $TMP/PEL/DATA/UCT1.DBF Uct1
  Klic MdPoc DPoc MdRok DRok
  211000 1000    0 1815    0
  311000    0    0 2015 1815
  343000    0    0    0  315
  411000    0 1000    0    0
  604000    0    0    0 1700
# An entry of two lines, a record deleted in the predecessor, the invoice's VAT entry and the receipt that paid it.
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  01.12.2025 FV1 25100010 311000 604000 1000 ano "Beta a.s." "Prodej řeziva"
  01.12.2025 FV1 25100010 311000 604000 500 ne "Beta a.s." "Prodej řeziva"
  * 01.12.2025 PP 99 211000 604000 700 ne "" "Zrušený zápis"
  01.12.2025 FV1 25100010* 311000 343000 315 ne "Beta a.s." "Prodej řeziva"
  02.12.2025 PP P250002 211000 311000 1815 ne "Beta a.s." "Úhrada faktury"
  05.12.2025 OV1 OP250001 311000 604000 200 ne "Beta a.s." "Smluvní pokuta"
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100010 FV1 01.12.2025 45274649 "Beta a.s." 25100010 1815 1815 02.12.2025 P250002 1500 315 1500 315 4
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100010 "Fošny" 15 100 1500 21
# An other receivable names its entry as an invoice does, and the entry is its own, not a general document.
given predecessor-file $TMP/PEL/DATA/POH2.DBF Poh2
  Doklad Druh Datum Ico Kdo Predmet Kcs ZaplKcs Denik
  OP250001 OV1 05.12.2025 45274649 "Beta a.s." "Smluvní pokuta" 200 0 6
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1815 0 2815
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Kniha Variabil Obsah Denik
  P250002 PP 02.12.2025 02.12.2025 P C 1815 1 25100010 "Úhrada faktury" 5

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table uct2 druh doklad zdroj kcs puvsloz
  FV1 25100010 "Vydané faktury"     1815.00 ano
  PP  P250002  "Pokladní deník"     1815.00 ne
  OV1 OP250001 "Ostatní pohledávky"  200.00 ne
expect table uct2r md d kcs
  311000 604000 1000.00
  311000 604000  500.00
  311000 343000  315.00
  211000 311000 1815.00
  311000 604000  200.00
expect table uct5 doklad

# The invoice named the VAT entry; it shows the entry that took that one in, and the receipt its own.
open Poh1
page "Přehled"
row 1
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  311000 604000 "1 000,00"
  311000 604000   "500,00"
  311000 343000   "315,00"
open Poklad
page "Přehled"
row 1
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  211000 311000 "1 815,00"
