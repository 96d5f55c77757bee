# Without a certificate a sale cannot be registered: the receipt stays unsaved, and is registered once when it can be.
needs samples
setting cVrkDic CZ1212121218
setting lVrkEetEvid ano
serve cAdresaEet confirmation
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
tick "EET"
type zaklad0 100
press "Uložení zápisu"
expect message "Tržbu nelze evidovat: v nastavení firmy chybí soubor s certifikátem pro EET."
expect table poklad doklad
expect table etrzby porad_cis

certificate "$TMP/eet.p12"
setting cCertifikatEet "$TMP/eet.p12"
press "Uložení zápisu"
expect message "Tržbu nelze evidovat: údaj označení provozovny („0“) nemá správný tvar."
expect table poklad doklad
expect table etrzby porad_cis

setting iVrkEetProv 11
setting cVrkEetPokl Pokl1
press "Uložení zápisu"
expect table poklad doklad eet
  P2600001 ano
expect table etrzby porad_cis celk_trzba
  P2600001 100.00
expect requests cAdresaEet 1
