# A row whose text is not one of the code page that its table is marked with leaves its whole invoice out, as a row
# that cannot be stored does: the invoice without it would have wrong totals. The cash document that paid the invoice
# comes unpaired and is told, its money staying in the cash book, and the other invoice comes whole. The row table is
# marked as one of code page 852, as the predecessor writes it; one of its rows is written in 1250, whose "ů" and "ř"
# read there as a diaeresis alone and a degree sign.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 1
  25100002 FV1 18.11.2025 02.12.2025 27082440 "Gama s.r.o." 25100002 "Kolíky" "" 121 0 "" "" 100 21 100 21 0
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100001 "Prkna smrková" 10 60 600 21
  25100001 "Hranoly YYYYYY 10x10" 4 100 400 21
  25100002 "Kolíky dubové" 1 100 100 21
# "průřez" in code page 1250 in place of the Y.
spoil file $TMP/PEL/DATA/FAKTUR.DBF at 723 70 72 F9 F8 65 7A

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence vydaných faktur, doklad 25100001: Faktur, údaj nazev: text neodpovídá kódové stránce 852, soubor je zřejmě v jiném kódování („Hranoly pr¨°ez 10x10“).\n" "Pokladní deník, doklad POK250001: platil doklad 25100001, který nebyl převzat; spárování bylo zrušeno. Spárujte jej znovu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS

# The sound invoice comes with its row and no payment; nothing of the other, neither a row nor its payment.
expect table poh1 doklad kcs zaplkcs zaplaceno
  25100002 121.00 0.00 ne
expect table poh1r nazev kcs
  "Kolíky dubové" 100.00
expect table poh1p zapldoklad
# The money that paid the invoice left out stays in the cash book, unpaired, and the cash desk holds it.
expect table poklad doklad kcs sparovano spardoklad
  POK250001 1210.00 ne ""
expect table pokladr sparovano spardoklad
  ne ""
expect table pokladny uct pocstav prijem vydej stav
  C 1000.00 1210.00 0.00 2210.00
