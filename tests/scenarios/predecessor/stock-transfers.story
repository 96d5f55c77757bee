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
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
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

# Each row is linked to the stock card of its own material and warehouse: the receiving row of a material that the
# receiving warehouse has no card of stays without one, even when the sending warehouse has it. Both rows of a
# transfer have the stock price of its amount and quantity, and are numbered in their document.
given predecessor-file $TMP/PEL/DATA/MAT1.DBF Mat1
  Material Nazev Sklad Skuzbo Pocet_inv Pocet_sk Cena_inv
  HR01 Hranol 001 RZ 10 10 50
  KV02 Kování 001 KV 5 5 20
  KV02 Kování 002 KV 1 1 20
given predecessor-file $TMP/PEL/DATA/MAT4.DBF Mat4
  Doklad Datum Sklad CilSklad Material Pocet Kcs
  R1 02.12.2025 001 002 HR01 3 150
  R2 03.12.2025 001 002 KV02 2 40
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table sklkarta id oznaceni sklad
  1 HR01 001
  2 KV02 001
  3 KV02 002
expect table sklpohr pv sklad oznaceni idkarta skuzbo pc cenapj0
  V 001 HR01 1 RZ 1 50.00
  P 002 HR01 0 "" 2 50.00
  V 001 KV02 2 KV 1 20.00
  P 002 KV02 3 KV 2 20.00
