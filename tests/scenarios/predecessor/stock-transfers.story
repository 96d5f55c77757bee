# A transfer between two warehouses comes over from a Pelmar company as a document of its own, which the list of
# transfers shows with its rows: what left the one warehouse and what came to the other.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/SKLADY.DBF Sklady
  Klic Nazev
  001 "Sklad řeziva"
  002 "Sklad kování"
given predecessor-file $TMP/PEL/DATA/MAT4.DBF Mat4
  Doklad Datum Sklad CilSklad Material Pocet Kcs
  R1 02.12.2025 001 002 HR01 3 150

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

menu "Fakturace" "Převodky"
expect list Doklad Datum Sklad
  R1 02.12.2025 001
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
page "Řádky"
expect list Sklad P/V Označení Množství "Ve skladové ceně"
  001 V HR01 3,0000 150,00
  002 P HR01 3,0000 150,00
