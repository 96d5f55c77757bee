# A receipt's sale is registered; one that cannot be delivered waits with its signature code; a changed one is
# cancelled and registered anew.
needs samples
certificate "$TMP/eet.p12"
setting cCertifikatEet "$TMP/eet.p12"
setting cVrkDic CZ1212121218
setting lVrkEetEvid ano
setting iVrkEetProv 11
setting cVrkEetPokl Pokl1
serve cAdresaEet confirmation
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
tick "EET"
type zaklad22 1000
press "Uložení zápisu"
expect table etrzby zdroj porad_cis celk_trzba zakl_dan1 dan1 id_provoz id_pokl
  POK P2600001 1210.00 1000.00 210.00 11 Pokl1
expect requests cAdresaEet 1
expect request cAdresaEet P2600001 Pokl1
expect shown FIK
screenshot cash-registered

# Nobody answers: the receipt is saved all the same, and its sale waits.
serve cAdresaEet nothing
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
tick "EET"
type zaklad0 300
press "Uložení zápisu"
expect message "Tržbu se nepodařilo odeslat"
expect shown PKP
expect table poklad doklad kcs eet
  P2600001 1210.00 ano
  P2600002  300.00 ano
expect table etrzby porad_cis fik="" pokusu
  P2600002 1

# A registered receipt is changed: the earlier sale is cancelled first, then the new one is sent.
serve cAdresaEet confirmation
page "Přehled"
row 1
press "Oprava dokladu"
expect message "Pozor! Opravujete doklad, který byl zaevidován na Daňovém portálu."
type zaklad22 2000
answer "přepočítat částku daně" Ano
press "Uložení zápisu"
expect message "Došlo ke změně tržby, která již byla zaevidována na Daňovém portálu. Předchozí tržba byla stornována a nová odeslána."
expect table etrzby porad_cis celk_trzba
  P2600001  1210.00
  P2600002   300.00
  P2600001 -1210.00
  P2600001  2420.00
expect requests cAdresaEet 3

# An invoice whose sale was registered at invoicing is paid without a second registration.
include invoice.steps
change poh1 doklad=26100001 set eet=ano
page "Pokladní deník"
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
tick "EET"
press "FAK.."
press "OK"
expect "EET" ne
press "Uložení zápisu"
expect table poklad spardoklad=26100001 eet id_eet
  ne 0
expect requests cAdresaEet 3
