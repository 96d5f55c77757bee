# A partner's price group comes from the predecessor's record by its name; its register of partners has none, so the
# partners come without one, whatever group the company gives a new partner, and the closing list asks for it as the
# partner's card would.
include pelmar-company.steps
setting nvrkcs_default 3
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Číselník organizací, firmy bez cenové skupiny: Cenová skupina nemůže být prázdná! Firem bez ní: 2. Doplňte ji na kartě firmy, než ji budete znovu ukládat."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico nazev censkup
  45274649 "Beta a.s."   ""
  27082440 "Gama s.r.o." ""
