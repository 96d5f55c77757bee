# The guide's second day in tax records: the tax document of an advance paid by the bank divides the payment in the
# cash journal into the income and the tax that it holds; a correction divides it again and a deletion gives the
# payment back its whole income. The final invoice then deducts it and leaves the payment's lines as they are.
company tax-records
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

expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1210.00

# The tax document of the payment: of the 1 210 received, 210 is the tax at the basic rate, which is no income.
menu "Pohledávky" "Daňové zálohy"
press "Daňová záloha z bankovního výpisu"
press "OK"
type "Doklad" DZ2601
key Ctrl+S
expect table danzal id_denik!=0 doklad kcs zaklad2 dan2
  DZ2601 1210.00 1000.00 210.00
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1000.00
  4.01. P ZAL  210.00
expect table uct2 doklad
open Uct8
expect list "Sloupec" "Kč"
  2.02. "1 000,00"
  4.01. "210,00"
screenshot tax-advance-cash-journal

# Corrected to the first reduced rate, the payment is divided at that rate.
menu "Pohledávky" "Daňové zálohy"
key F2
type zaklad2 0
type zaklad1 1080.36
key Ctrl+S
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1080.36
  4.01. P ZAL  129.64

# Deleted, it gives the payment back its whole income.
key Ctrl+D
answer "Opravdu chcete zápis vymazat?" Ano
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1210.00

press "Daňová záloha z bankovního výpisu"
press "OK"
type "Doklad" DZ2601
key Ctrl+S
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1000.00
  4.01. P ZAL  210.00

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
expect table poh1 doklad zalohakcs kcs zaplaceno
  26100001 1210.00 605.00 ne


# The payment's lines stay divided, and the final invoice awaits what is left to pay.
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1000.00
  4.01. P ZAL  210.00
expect table uct9 doklad=26100001 kcs
  605.00

# Posted anew, the payment takes back the claim, as its save warns: its lines hold the tax as income again, until the
# tax advance is saved once more.
menu "Banka" "Bankovní výpisy"
key F2
type "Účel platby" "Záloha na materiál"
key Ctrl+S
expect message "Pokud přeúčtujete, bude zrušeno uplatnění DPH podle Evidence záloh."
expect table danzal doklad uplatneno
  DZ2601 ne
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1210.00
menu "Pohledávky" "Daňové zálohy"
key F2
key Ctrl+S
expect table danzal doklad uplatneno
  DZ2601 ano
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 1000.00
  4.01. P ZAL  210.00
