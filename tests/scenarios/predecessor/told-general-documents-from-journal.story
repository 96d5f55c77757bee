# A journal entry that no register claims becomes a general accounting document of its kind and number. Such a
# document is made by the run, not typed, so nothing asked its kind: where the kinds register has no kind of it among
# the general documents' kinds, the document's window refuses its first correction, and the list names it by its
# number, as it names a document taken over that its register would refuse.
# Here the folder has no kinds at all: a VAT entry of another kind than its document ("123*" of FV2) and one whose
# number only begins like the document's ("1234*" of FV1) are folded into nothing and become general documents.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 FV1 123 311000 604000 1000 ne "Beta a.s." "Prodej řeziva"
  15.11.2025 FV1 123* 311000 343000 210 ne "Beta a.s." "Prodej řeziva"
  20.11.2025 PP POK250001 211000 311000 1210 ne "Beta a.s." "Úhrada faktury"
  22.11.2025 FP 2510001 504000 321000 500 ne "Gama s.r.o." "Nákup spojovacího materiálu"
  25.11.2025 BV 1 321000 221000 500 ne "Gama s.r.o." "Platba dodavateli"
  16.11.2025 FV2 123* 311000 343000 21 ne "Beta a.s." "Daň opravy"
  17.11.2025 FV1 1234* 311000 343000 42 ne "Beta a.s." "Daň jiné faktury"
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  123 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 123 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  123 "Prkna smrková" 10 60 600 21
  123 "Hranoly" 4 100 400 21
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Zaklad0 Ex Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 0 0 0 "" 1 123 "Úhrada faktury" 3
spoil file $TMP/PEL/DATA/DOKLADY.DBF away

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-told-general-documents-from-journal
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Všeobecné účetní doklady, doklad 123*: Druh dokladu nebyl nalezen v Dokladové řadě!" "Všeobecné účetní doklady, doklad 1234*: Druh dokladu nebyl nalezen v Dokladové řadě!" "Tyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table uct5 doklad druh kcs
  123*  FV2 21.00
  1234* FV1 42.00

# With the kinds, an entry of a cash receipt that no cash document claims is a general document of a kind of the cash
# book, which the general documents' window does not offer; one of a kind of the general documents is sound.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  PP1 PP "Pokladní příjmy 2" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT X "Interní doklady" "" ""
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 FV1 25100001 311000 604000 1000 ne "Beta a.s." "Prodej řeziva"
  15.11.2025 FV1 25100001* 311000 343000 210 ne "Beta a.s." "Prodej řeziva"
  20.11.2025 PP POK250001 211000 311000 1210 ne "Beta a.s." "Úhrada faktury"
  22.11.2025 FP 2510001 504000 321000 500 ne "Gama s.r.o." "Nákup spojovacího materiálu"
  25.11.2025 BV 1 321000 221000 500 ne "Gama s.r.o." "Platba dodavateli"
  31.12.2025 INT 12 518000 379000 300 ne "" "Nájem prosinec"
  30.11.2025 INT M-11/2025 521000 331000 2000 ne "" "Mzdy listopad"
  01.12.2025 PP1 P001 211000 311000 100 ne "" "Drobný příjem"
  02.12.2025 PP1 P002 211000 311000 50 ne "" "Drobný příjem"
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Všeobecné účetní doklady, doklad P001: Druh dokladu nebyl nalezen v Dokladové řadě!\nVšeobecné účetní doklady, doklad P002: Druh dokladu nebyl nalezen v Dokladové řadě!" "Tyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table uct5 doklad druh kcs
  12   INT 300.00
  P001 PP1 100.00
  P002 PP1  50.00
