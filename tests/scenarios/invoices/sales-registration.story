# An invoice paid in cash registers its sale at the save; a change cancels the sale and registers the new one, and a
# sale that cannot be delivered keeps its link to the invoice.
needs samples
certificate "$TMP/eet.p12"
setting cCertifikatEet "$TMP/eet.p12"
setting cVrkDic CZ1212121218
setting lVrkEetEvid ano
setting iVrkEetProv 11
setting cVrkEetPokl Pokl1
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
serve cAdresaEet confirmation
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "For.úhrady" "Hotově"
expect "EET" ano
page "Řádky"
press "Nový řádek"
type "Text" "Oprava"
type kcs 1000
press "Uložení zápisu"
expect table etrzby zdroj porad_cis celk_trzba zakl_dan1 dan1
  VF 26100001 1210.00 1000.00 210.00
expect requests cAdresaEet 1
page "Platby"
expect shown FIK

# The change cannot be delivered: the invoice is saved, and its link goes to the new sale that waits.
serve cAdresaEet nothing
press "Oprava faktury"
expect message "Pozor! Opravujete doklad, který byl zaevidován na Daňovém portálu."
page "Řádky"
type kcs 2000
press "Uložení zápisu"
expect message "Tržbu se nepodařilo odeslat"
expect table etrzby porad_cis celk_trzba fik=""
  26100001 -1210.00
  26100001  2420.00
expect table poh1 id_eet kcs
  3 2420.00
