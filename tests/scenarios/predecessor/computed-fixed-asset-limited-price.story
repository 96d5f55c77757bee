# The predecessor's fixed assets keep no price limit and no tax residual price with the limit, which the register keeps
# on the card and its depreciation reads. Without a limit the card computes it as the tax residual price, and so is
# it taken over, never a silent nought.
include pelmar-company.steps

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dopočteno, protože to tabulky předchůdce nemají:" "Evidence hmotného a nehmotného majetku: tabulka Zap1 předchůdce nevede daňovou zůstatkovou cenu v limitu; „Daň. zůst. cena“ je proto dopočtena jako na kartě majetku: bez limitu ceny se rovná zůstatkové ceně."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The saw of 900, appreciated by 100 and depreciated by 400.
open Maj1
row 1
page "Karta"
expect "Zůstatková cena" "600,00"
expect "Daň. zůst. cena" "600,00"
expect table maj1 invent porizov zhod_kcs opravky zustatk limit danzustcen
  0001 900.00 100.00 400.00 600.00 0.00 600.00
