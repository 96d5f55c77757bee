# A taken-over invoice that deducts a taxed advance: its checks come before the window's questions, the titles of
# both, No keeps the edit and the mark, and an invoice with a source document is asked about that first.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given invoice doklad=26100001 druh=FV typfa=15 datum=1.3.2026 vystavena=1.3.2026 uskut=1.3.2026 splatnost=15.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100001 foruhr="Převodní příkaz" mena=CZK kurz=1 oldverze=ano zaloha22=5000 zaldan22=1050
  pc nazev pocet cena cenapjs kcs dan
  1 "Stavba haly" 1 10000 10000 10000 21
open Poh1
press "Oprava faktury"
page "Faktura"
type "Předmět" "Stavba haly"
remove cisico ico=25063677
press "Uložení zápisu"
screenshot takenover-refused
expect message "nebyl"
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
press "Uložení zápisu"
expect window "Přepočet částek faktury"
screenshot takenover-warning
expect message "Tato faktura se zálohou byla načtena z v.2005.2 nebo Pelmar / Lantra! DPH bylo tedy vypočteno jiným algoritmem než v současné verzi!"
expect window "Přepočet částek faktury"
screenshot takenover-question
answer "Přejete si přepočtenou fakturu uložit (současně bude zrušen příznak o načtení faktury)?" Enter
expect enabled "Obnovení původního stavu"
expect table poh1 doklad predmet oldverze
  26100001 "" ano
press "Uložení zápisu"
expect message "Tato faktura se zálohou byla načtena z v.2005.2"
answer "Přejete si přepočtenou fakturu uložit" Ano
expect table poh1 doklad predmet oldverze
  26100001 "Stavba haly" ne

# From the cash register: the question of the source comes first, then the take-over's.
given cisskl sklad=1 nazev=Hlavní
given invoice doklad=26100002 druh=FV typfa=13 sklad=1 datum=1.3.2026 vystavena=1.3.2026 uskut=1.3.2026 splatnost=15.3.2026 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." uct=1 variabil=26100002 foruhr="Převodní příkaz" mena=CZK kurz=1 oldverze=ano zaloha22=5000 zaldan22=1050
  pc nazev pocet cena cenapjs kcs dan
  1 "Stavba skladu" 1 10000 10000 10000 21
open Fak1
page "Přehled"
find 26100002
press "Oprava faktury"
expect message "Pozor! Opravujete fakturu vycházející z Kasy."
page "Faktura"
type "Předmět" "Stavba skladu"
press "Uložení zápisu"
expect window "Fakturace"
answer "Pozor! Opravujete fakturu vycházející z Kasy. Chcete pokračovat?" Ano
expect window "Přepočet částek faktury"
expect message "Tato faktura se zálohou byla načtena z v.2005.2"
answer "Přejete si přepočtenou fakturu uložit" Ano
expect table poh1 doklad predmet oldverze
  26100001 "Stavba haly" ne
  26100002 "Stavba skladu" ne
