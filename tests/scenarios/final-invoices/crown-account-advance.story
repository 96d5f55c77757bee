# An advance invoice in euros paid from the account in crowns, whose row holds the euros alone: the final invoice
# deducts the euros and their crowns at its own rate, and is paid.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
choose "Měna" EUR
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na dodávku"
type kcs 1000
press "Uložení zápisu"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
press "Uložení zápisu"
answer "Přejete si doklad přesto uložit?" Ano
expect table bankar spardoklad kcs castka pcastka pmena
  26200001 0.00 0.00 1210.00 EUR
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
press "OK"
page "Zálohy"
screenshot final-crown-account-deduction
press "Uložení zápisu"
expect table poh1dz bapoza dokladdz kc castka fcastka zaklad0 zaklad0c
  B 1 30250.00 0.00 1210.00 30250.00 1210.00
expect table poh1 kcs castka zalohakcs zalohacast zaplaceno
  0.00 0.00 30250.00 1210.00 ano
