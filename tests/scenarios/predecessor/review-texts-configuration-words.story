# A name of the configuration with a byte that its code page does not give refuses the whole configuration, and the
# company keeps its settings. Every other refusal of the configuration ends by saying that nothing will be read
# ("Konfigurační soubor … Načtení nebude provedeno."); this one should too. The configuration is marked as one of
# code page 1250, and the company's name holds 0x81 ("ü" of 852).
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
spoil file $TMP/PEL/CONFIG.DBF at 29 C8
spoil file $TMP/PEL/CONFIG.DBF at 5098 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Konfigurační soubor" "CONFIG.DBF" "firma" "0x81" "Načtení nebude provedeno."
expect setting cVrkFirma "Původní firma s.r.o."
