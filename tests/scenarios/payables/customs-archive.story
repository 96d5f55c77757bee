# The archive lists the declarations of closed periods: its numbers are typed, its new declarations are archived,
# and only there may a declaration be deleted. A user below the level of any date edits only today's declarations.
given cisico ico=00001 nazev="Celní úřad Praha"
given zav_jcd doklad=J24 druh=FP datum=10.12.2025 dosla=10.12.2025 splatnost=20.12.2025 nazcel="Celní úřad Praha" ex=NE narok=0 foruhr=Převodem clo=300 kcs=300 stara=ano archiv=ano
given zav_jcd doklad=J26 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 nazcel="Celní úřad Praha" ex=NE narok=0 foruhr=Převodem clo=100 kcs=100
menu "Závazky" "Archiv" "Evidence JSD"
expect window "Evidence JSD - Archiv"
expect list "Číslo JSD" "Částka Kč"
  J24 "300,00"
press "Nová JCD"
type "Druh" FP
expect "Číslo JSD" ""
type "Číslo JSD" A2512
type "Splatnost" 31.12.2025
choose "Typ" NE
choose "Nárok" 0
page "Rozpis"
type "Clo" 50
page "JSD"
type "Celnice" 00001
press "Uložení zápisu"
expect table zav_jcd doklad kcs stara archiv
  J24 300.00 ano ano
  J26 100.00 ne ne
  A2512 50.00 ano ano
screenshot customs-archive
press "Vymazání JCD"
answer "Opravdu" Ano
expect table zav_jcd doklad
  J24
  J26

user Petr 55 Zav_jcd=55
menu "Závazky" "Evidence JSD"
expect list "Číslo JSD"
  J24
  J26
press "Oprava JCD"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
