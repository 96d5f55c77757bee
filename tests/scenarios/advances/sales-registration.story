# An advance invoice paid in cash registers its sale under the advance invoices' own code, and a sale that the
# portal refuses keeps the advance invoice saved and says so.
needs samples
certificate "$TMP/eet.p12"
setting cCertifikatEet "$TMP/eet.p12"
setting cVrkDic CZ1212121218
setting lVrkEetEvid ano
setting iVrkEetProv 11
setting cVrkEetPokl Pokl1
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
serve cAdresaEet confirmation
open Poh3
press "Nová faktura"
press "OK"
choose druh FZV
type icoodb 25063677
choose "For.úhrady" "Hotově"
# The advance invoice is marked for registration by hand, whatever the payment form.
expect "EET" ne
tick "EET"
page "Řádky"
press "Nový řádek"
type "Text" "Záloha"
type kcs 1000
press "Uložení zápisu"
expect table etrzby zdroj porad_cis celk_trzba zakl_dan1 dan1
  ZVF 26200001 1210.00 1000.00 210.00
expect requests cAdresaEet 1
page "Platby"
expect shown FIK

# The portal refuses the next one: the advance invoice is saved all the same, and its sale waits without a code.
serve cAdresaEet nothing
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "For.úhrady" "Hotově"
tick "EET"
page "Řádky"
press "Nový řádek"
type "Text" "Další záloha"
type kcs 500
press "Uložení zápisu"
expect message "Tržbu se nepodařilo odeslat"
expect table etrzby zdroj porad_cis celk_trzba fik=""
  ZVF 26200002 605.00
expect table poh3 doklad eet id_eet
  26200001 ano 1
  26200002 ano 2

# A registered advance invoice is not deleted, cancelled or not.
page "Přehled"
row 1
press "Oprava faktury"
expect message "Pozor! Opravujete doklad, který byl zaevidován na Daňovém portálu."
page "Faktura"
tick "Zrušena"
press "Uložení zápisu"
answer "Nelze rušit nenulovou fakturu s povinností EET" Ne
expect table poh3 doklad zrusena
  26200001 ne
  26200002 ne
press "Uložení zápisu"
answer "Nelze rušit nenulovou fakturu s povinností EET" Ano
expect table poh3 doklad zrusena
  26200001 ne
  26200002 ne
press "Vymazání faktury"
expect message "Tato zálohová faktura nebyla zrušena"
