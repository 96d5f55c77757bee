# A configuration of two companies whose second name holds a byte that the configuration's code page lacks. The
# first company's data are sound: the other's name is only shown in the chooser, and the user must still be able to
# choose the first one and take it over. The configuration is marked as one of code page 1250, and the name holds
# 0x81 ("ü" of 852).
# The files are written in code page 852, so the first name's "ř" is set to that of 1250, and the address is plain.
include pelmar-company.steps
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Telefon Status Rok Obdobi Uzaverka TypOrg PlatceDph AutoBanka AutoPoklad AutoPoh SazDph1 SazDph2 nZaokrDp splatdnu
  "Dřevo Vrba s.r.o." 924 25063677 CZ25063677 "Lipova 7" Melnik 27601 "315 622 111" STATUS 2025 12 31.12.2024 "" ano ano ano ano 12 21 1 14
  "Müller s.r.o." 924 "" "" "" "" "" "" STATUS2 2025 12 31.12.2024 "" ano ano ano ano 12 21 1 14
spoil file $TMP/PEL/CONFIG.DBF at 29 C8
spoil file $TMP/PEL/CONFIG.DBF at 5098 F8
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
expect shown "Vyberte firmu:"
expect current Firma " 1. Dřevo Vrba s.r.o."
press OK
expect message "Tyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
