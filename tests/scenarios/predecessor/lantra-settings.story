# Lantra brings fewer settings than Pelmar: the company keeps its own organisation type, natural-person flag, report
# language and kind of posted depreciation, and the posting switches that Lantra has no word for. Without the second
# configuration table the settings of foreign invoices stay too.
include pelmar-company.steps
setting nVrkTypOrg 3
setting lVrkFyzOsoba 1
setting nVrkMutace 4
setting nVrkTypOdpisu 2
setting lVrkAutoPoh 0
setting lVrkAutoSklPri 1
setting lVrkAutoZapoc 0
setting cVrkZemePuvodu Slovensko
setting nVrkTypTextZah 3
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data TypOrg FyzOsoba Mutace TypOdpisu AutoBanka AutoZapoc AutoPoh AutoSkl Rok Obdobi
  920 PR ne n M ne ano ano ne 2025 07

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.20"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.20 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Cenová skupina nemůže být prázdná! Firem bez ní"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

open cfg_fir
expect "Název" "Dřevo Vrba s.r.o."
expect "Typ organizace" "Nevýdělečná org. (nadace, SVJ, pol. strany)"
expect "Fyzická osoba" ano
press Storno

# A Lantra company in full bookkeeping is taken over as after its closing: the next year, every register in its first
# period. Set-offs follow Lantra's own switch.
open cfg_uct
expect "Zpracovávaný rok" 2026
expect "Banka" "01 Leden"
expect lVrkAutoBanka ne
expect lVrkAutoZapoc ano
press Storno
expect setting lVrkAutoPoh 0
expect setting lVrkAutoSklPri 1
expect setting lVrkAutoSchvaleno 1
expect setting nVrkMutace 4
expect setting nVrkTypOdpisu 2
expect setting nVrkZpusobOte 2
expect setting cVrkZemePuvodu Slovensko
expect setting nVrkTypTextZah 3
