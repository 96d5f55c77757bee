# A mass e-mail that the server refuses for one customer still goes to the others, and its log says which failed.
include company.steps
given cisico ico=45274649 nazev="Beta a.s." email=nobody@beta.cz censkup=1
given invoice doklad=26100001 datum=11.3.2026 vystavena=11.3.2026 uskut=11.3.2026 splatnost=25.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." variabil=26100001
  pc nazev pocet cena cenapjs kcs dan
  1 "Montáž" 1 500 500 500 21
given invoice doklad=26100002 datum=11.3.2026 vystavena=11.3.2026 uskut=11.3.2026 splatnost=25.3.2026 icoodb=45274649 nazodb="Beta a.s." variabil=26100002
  pc nazev pocet cena cenapjs kcs dan
  1 "Montáž" 1 700 700 700 21
setting cVrkEmailUziv fakturace@koltstavby.cz
mail-server
date 13.3.2026
open Poh1
right-click "Odeslat e-mailem"
press "Odeslat"
expect mails 1
choose "PDF"
type "Soubor" "$TMP/žurnál"
press "OK"
expect file "$TMP/žurnál.pdf" "Žurnál odesílání e-mailů - faktury vystavené" "26100001 fakturace@alfa.cz 25063677 Odesláno" "26100002 nobody@beta.cz 45274649"
expect not-in-file "$TMP/žurnál.pdf" "26100002 nobody@beta.cz 45274649 Odesláno"
expect table poh1 doklad demail
  26100001 13.03.2026
  26100002 ""
