# The chosen company's record of the configuration names its status table, whose record names the folder of its
# data: without that name the take-over does not know what to read. A name there that cannot be read refuses the
# whole take-over in the words of the configuration's other refusals, before any setting changes; it is not left out
# as a value of the settings is. The configuration is marked as one of code page 1250, and the name holds a byte that
# 1250 lacks (0x81); its other values are plain letters, which read alike in both code pages.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Telefon Status Rok Obdobi Uzaverka TypOrg PlatceDph AutoBanka AutoPoklad AutoPoh SazDph1 SazDph2 nZaokrDp splatdnu
  "Drevo Vrba s.r.o." 924 25063677 CZ25063677 "Lipova 7" Melnik 27601 "315 622 111" STATXS 2025 12 31.12.2024 "" ano ano ano ano 12 21 1 14
# The mark of code page 1250, and the byte in place of the X.
spoil file $TMP/PEL/CONFIG.DBF at 29 C8
spoil file $TMP/PEL/CONFIG.DBF at 5211 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Konfigurační soubor CONFIG.DBF" "status" "bajt 0x81, který kódová stránka 1250 nemá" "Načtení nebude provedeno."
include file-faults-unchanged.steps
