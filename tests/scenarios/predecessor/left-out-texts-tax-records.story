# In the tax-records edition too, a received invoice whose subject is not a text of the code page that its table is
# marked with is left out and named with the field and what is wrong with its text: there the table is marked as one
# of code page 1250 and the subject is written in UTF-8. The bank entry that paid it comes unpaired and is told, its
# entry of the cash journal staying; the other invoice, still open, comes with its entry of the expected journal.
company tax-records
setting cVrkSloupecDPHP 4.01.
setting cVrkSloupecDPHV 5.01.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/UCT1.DBF Uct1
  Klic
# The kinds name the column of the tax records by a code of their own, or by their group.
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev Zaverka1 DoDane DoDane8
  FV1 FV "Vydané faktury" 21 X ""
  FP  FP "Přijaté faktury" 26 X ""
  PP  PP "Pokladní příjmy" 0 "" ""
  BV  BV "Bankovní výdaje" 0 "" X
  INT IN "Interní doklady" 0 "" ""
# The cash journal: an amount with its VAT part, income or expense.
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Kcs DanKcs pv Firma Obsah
  20.11.2025 PP P250001 1210 210 P "Beta a.s." "Úhrada faktury"
  25.11.2025 BV 1 500 86.78 V "Gama s.r.o." "Platba dodavateli"
  30.11.2025 INT 12 0 0 V "" "Oprava"
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 P250001 1000 210 1000 210 1
  25100002 FV1 16.11.2025 45274649 "Beta a.s." 25100002 "Prodej latí"   ""    1210  300 28.11.2025 B7      1000 210 1000 210 0
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100001 "Prkna smrková" 10  60  600 21
  25100001 "Hranoly"        4 100  400 21
  25100002 "Latě"          50  20 1000 21
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  2510001 FP 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "XXXXXXXXXXXXXXXXXXXX" 500  500 25.11.2025 1  413.22 86.78  413.22 86.78 2
  2510002 FP 23.11.2025 21.11.2025 27082440 "Gama s.r.o." 2510002 "Hrebiky"            1210    0 ""         "" 1000   210    1000   210   0
# The mark of code page 1250, and "Spojovací materiál" in UTF-8 in place of the X.
spoil file $TMP/PEL/DATA/ZAV1.DBF at 29 C8
spoil file $TMP/PEL/DATA/ZAV1.DBF at 1670 53 70 6F 6A 6F 76 61 63 C3 AD 20 6D 61 74 65 72 69 C3 A1 6C
given predecessor-file $TMP/PEL/DATA/ZAV2.DBF Zav2
  Doklad Druh Datum Kdo Predmet Kcs ZaplKcs
  Z250001 ZAV 30.11.2025 "Obec Lhota" "Nájem pozemku" 500 0
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Kniha Variabil Obsah Denik
  P250001 PP 20.11.2025 20.11.2025 P "" 1210 1000 210 1 25100001 "Úhrada faktury" 1
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Kcs Mena Kurz Castka Pcastka Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 500 CZK 1 500 500 1 2510001 "Platba dodavateli" 2

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
expect "vyčistit soubory jako při roční závěrce" ne
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence přijatých faktur, doklad 2510001: Zav1, údaj predmet: text je v kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí („Spojovací materiál“).\n" "Bankovní výpisy, doklad 1: platil doklad 2510001, který nebyl převzat; spárování bylo zrušeno. Spárujte jej znovu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table zav1 doklad kcs zaplkcs stara starde
  2510002 1210.00 0.00 ne ano
expect table banka doklad kcs sparovano spardoklad
  1 500.00 ne ""
# The cash journal keeps the bank entry's payment; the expected journal awaits the open invoice alone of the two.
expect table uct8 druh doklad zdroj
  PP  P250001 "Pokladní deník"
  BV  1       "Bankovní výpisy"
  INT 12      "Všeobecné účetní doklady"
expect table uct9 zdroj doklad kcs real_kcs schvaleno
  "Přijaté faktury"    2510002  1210.00 0.00 ano
  "Ostatní závazky"    Z250001   500.00 0.00 ano
  "Vydané faktury"     25100002  910.00 0.00 ano
