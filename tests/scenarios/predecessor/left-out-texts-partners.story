# A partner whose name is not a text of the code page that its table is marked with cannot be stored as it came: the
# card would show letters that nobody wrote. It is left out and named with the field and what is wrong with its text,
# and the other partners come over as they were. The table is marked as one of code page 1250; it holds a byte that
# 1250 lacks (0x81, which is "ü" in 852), a name written in UTF-8, and a name in 852 whose "í" reads as a caron alone.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Müller GmbH" ""
  26543210 "XXXXXXXXXXX s.r.o." ""
  25596641 "Jiří Malý" ""
  27082440 "Gama s.r.o." CZ27082440
# The mark of code page 1250, and "Čížková" in UTF-8 in place of the X.
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
spoil file $TMP/PEL/DATA/ICO.DBF at 1395 C4 8C C3 AD C5 BE 6B 6F 76 C3 A1

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nČíselník organizací, IČO 12345679: Ico, údaj nazev: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\nČíselník organizací, IČO 26543210: Ico, údaj nazev: text je v kódování UTF-8, ne v kódové stránce 1250, kterou soubor uvádí („Čížková s.r.o.“).\nČíselník organizací, IČO 25596641: Ico, údaj nazev: text neodpovídá kódové stránce 1250, soubor je zřejmě v jiném kódování („Jiýˇ Malě“)."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect table cisico ico nazev dic
  45274649 "Beta a.s."   CZ45274649
  27082440 "Gama s.r.o." CZ27082440
# Each partner taken has its one main bank account; those left out have none.
expect table cisicobu hlavni
  ano
  ano
# The documents of the company come over all the same: the received invoice of Gama, its bank entry still paying it.
expect table zav1 doklad icodod kcs
  2510001 27082440 500.00
expect table banka doklad sparovano spardoklad
  1 ano 2510001
