# The guide's second day in full books: an advance invoice paid by the bank gets its tax document in the register of
# tax advances, which posts the tax of the payment against the advance; a correction posts it again and a deletion
# takes it out of the books. The final invoice then deducts it, and the advance's account is settled while the output
# tax is the whole invoice's.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano splatdnu=14

menu "Pohledávky" "Vydané zálohové faktury"
key Ctrl+N
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na materiál"
type kcs 1000
key Ctrl+S
expect table poh3 doklad kcs
  26200001 1210.00

menu "Banka" "Bankovní výpisy"
key Ctrl+N
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
expect "Částka" "1 210,00"
key Ctrl+S

# The tax document of the payment posts its tax: the advance's account owes the tax at the basic rate.
menu "Pohledávky" "Daňové zálohy"
press "Daňová záloha z bankovního výpisu"
press "OK"
type "Doklad" DZ2601
expect zaklad2 "1 000,00"
expect dan2 "210,00"
key Ctrl+S
expect table danzal id_denik!=0 doklad kcs zaklad2 dan2
  DZ2601 1210.00 1000.00 210.00
expect table uct2r md d kcs
  221000 324000 1210.00
  324000 343021  210.00
expect table uct2 zdroj="Daňové zálohy" doklad firma
  DZ2601 "Alfa s.r.o."
menu "Účetnictví" "Účetní deník"
expect list "Č.dokladu" "Firma"
  1      "Alfa s.r.o."
  DZ2601 "Alfa s.r.o."
screenshot tax-advance-in-journal

# Corrected to the first reduced rate, it is posted again, at that rate alone.
menu "Pohledávky" "Daňové zálohy"
key F2
type zaklad2 0
type zaklad1 1080.36
expect dan1 "129,64"
expect "Částka Kč" "1 210,00"
key Ctrl+S
expect table uct2r md d kcs
  221000 324000 1210.00
  324000 343012  129.64
expect table uct1 ucet=343021 d03 zustatek
  0.00 0.00

# Deleted, it leaves the books as the payment alone made them.
key Ctrl+D
answer "Opravdu chcete zápis vymazat?" Ano
expect table uct2r md d kcs
  221000 324000 1210.00
expect table uct2 zdroj="Daňové zálohy" doklad
expect table uct1 ucet=343012 d03 zustatek
  0.00 0.00

# Made again, as the guide says, at the rate of the advance invoice.
press "Daňová záloha z bankovního výpisu"
press "OK"
type "Doklad" DZ2601
key Ctrl+S
expect table uct2r md d kcs
  221000 324000 1210.00
  324000 343021  210.00

# The final invoice bills 1 500 and deducts the tax advance: 605 is left to pay.
menu "Pohledávky" "Vydané faktury"
key Ctrl+N
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
page "Řádky"
row 1
type kcs 1500
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  DZ2601 "1 210,00"
page "Faktura"
expect "K úhradě" "605,00"
key Ctrl+S
# Deducted in full, the advance had ticked the invoice as paid; what it adds is left to pay.
answer "Je zaškrtnuto zaplaceno, ale faktura není vyrovnaná!" Ano
expect table poh1 doklad zalohakcs kcs zaplaceno
  26100001 1210.00 605.00 ne

# The advance's account is settled, the output tax is that of 1 500, and the customer owes what is left to pay.
expect table uct1 ucet=324000 zustatek
  0.00
expect table uct1 ucet=343021 zustatek
  -315.00
expect table uct1 ucet=602000 d03
  1500.00
expect table uct1 ucet=311000 zustatek
  605.00
expect table uct1 ucet=221000 zustatek
  1210.00
menu "Účetnictví" "Soubor účtů"
find 324000
expect current "Zůstatek" "0,00"
screenshot tax-advance-accounts-file
