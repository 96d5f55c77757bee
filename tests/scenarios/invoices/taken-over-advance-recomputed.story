# An invoice taken over from an older version that deducts a taxed advance is saved after a correction once the user
# agrees to have it recomputed: the save warns that its VAT was computed otherwise, asks, and on Yes stores the
# invoice without the mark of the take-over.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given invoice doklad=26100001 druh=FV typfa=15 datum=1.3.2026 vystavena=1.3.2026 uskut=1.3.2026 splatnost=15.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100001 foruhr="Převodní příkaz" mena=CZK kurz=1 oldverze=ano zaloha22=5000 zaldan22=1050
  pc nazev pocet cena cenapjs kcs dan
  1 "Stavba haly" 1 10000 10000 10000 21
open Poh1
press "Oprava faktury"
page "Faktura"
type "Předmět" "Stavba haly"
press "Uložení zápisu"
expect message "Tato faktura se zálohou byla načtena z v.2005.2 nebo Pelmar / Lantra!"
answer "Přejete si přepočtenou fakturu uložit" Ano
expect table poh1 doklad predmet oldverze
  26100001 "Stavba haly" ne

# Without the mark, the next correction saves without asking.
press "Oprava faktury"
page "Faktura"
type "Předmět" "Stavba haly B"
press "Uložení zápisu"
expect table poh1 doklad predmet oldverze
  26100001 "Stavba haly B" ne
