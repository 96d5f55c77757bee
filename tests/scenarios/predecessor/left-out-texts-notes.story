# A received invoice whose note is not a text of the code page that its table is marked with, or is longer than a note
# may be, cannot be stored as it came: it is left out and named with the field and what is wrong with its text. The
# bank entry that paid it comes unpaired and is told, and the other invoices come with their notes. The table is marked
# as one of code page 1250; the notes hold a byte that 1250 lacks (0x81, "ü" in 852), a name written in UTF-8, a note
# in 852 whose "í" reads as a caron alone, and one of more than a megabyte.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Poznamka Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Material" 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 "Dodal pan Müller" 4
  2510002 FP 23.11.2025 23.11.2025 21.11.2025 27082440 "Gama s.r.o." 2510002 "Hrebiky" 121 0 "" "" 100 21 100 21 "ZZZZZZZZZZZ" 0
  2510003 FP 24.11.2025 24.11.2025 22.11.2025 27082440 "Gama s.r.o." 2510003 "Doprava" 121 0 "" "" 100 21 100 21 "Přivezl Jiří" 0
  2510004 FP 25.11.2025 25.11.2025 23.11.2025 27082440 "Gama s.r.o." 2510004 "Palety" 242 0 "" "" 200 42 200 42 "Vratne palety" 0
  2510005 FP 26.11.2025 26.11.2025 24.11.2025 27082440 "Gama s.r.o." 2510005 "Lepidlo" 121 0 "" "" 100 21 100 21 "Dlouha poznamka" 0
# The mark of code page 1250; "Čížková" in UTF-8 in place of the Z; the last note made 1 048 577 bytes long, the
# memo file growing to hold them.
spoil file $TMP/PEL/DATA/ZAV1.DBF at 29 C8
spoil file $TMP/PEL/DATA/ZAV1.FPT at 584 C4 8C C3 AD C5 BE 6B 6F 76 C3 A1
spoil file $TMP/PEL/DATA/ZAV1.FPT at 772 00 10 00 01
spoil file $TMP/PEL/DATA/ZAV1.FPT at 1049352 20

# The length in the closing list is grouped by non-breaking spaces, as numbers are in Czech.
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence přijatých faktur, doklad 2510001: Zav1, údaj poznamka: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\nEvidence přijatých faktur, doklad 2510002: Zav1, údaj poznamka: text je v kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí („Čížková“).\nEvidence přijatých faktur, doklad 2510003: Zav1, údaj poznamka: text neodpovídá kódové stránce 1250, soubor je zřejmě v jiném kódování („Pýivezl Jiýˇ“).\nEvidence přijatých faktur, doklad 2510005: Zav1, údaj poznamka: text je delší než 1 048 576 znaků.\n" "Bankovní výpisy, doklad 1: platil doklad 2510001, který nebyl převzat; spárování bylo zrušeno. Spárujte jej znovu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS

expect table zav1 doklad kcs zaplkcs poznamka
  2510004 242.00 0.00 "Vratne palety\nČ. řádku v Pelmar/Lantra 4"
expect table zav1p zapldoklad
# The money that paid the invoice left out stays on the bank account, unpaired.
expect table banka doklad kcs sparovano spardoklad
  1 500.00 ne ""
expect table bankar sparovano spardoklad
  ne ""
expect table banucty uct pocstav prijem vydej stav
  B 10000.00 0.00 500.00 9500.00
# The rest of the company comes as it was.
expect table poh1 doklad kcs
  25100001 1210.00
expect table cisico ico
  45274649
  27082440
