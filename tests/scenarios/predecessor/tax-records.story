# The take-over does not yet build the journal of the tax records, so in that edition it refuses before it reads
# anything: the settings, the kind of the last source, the start date and the registers stay as they were.
company tax-records
include pelmar-company.steps
setting cVrkFirma "Původní firma s.r.o."
setting dVrkZahaj 1.1.2026
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Převzetí dat předchůdce do daňové evidence tato verze neumí; firma zůstala beze změny."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting dVrkZahaj 1.1.2026
expect setting cVrkPelmarLantra ""
expect table poh1 doklad
expect table zav1 doklad
expect table zak1 zakazka
