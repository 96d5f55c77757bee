# The listed invoices go by e-mail each to its customer; the journal tells which went and which had no address.
include company.steps
given cisico ico=45274649 nazev="Beta a.s." censkup=1
given invoice doklad=26100003 typfa=2 dobropis=ano datum=11.3.2026 vystavena=11.3.2026 uskut=11.3.2026 splatnost=25.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." variabil=26100003
  pc nazev pocet cena cenapjs kcs dan
  1 "Vrácené zboží" -1 100 100 -100 21
include stock-invoice.steps
press "Nová faktura"
choose "dle skladové karty"
press "OK"
type icoodb 45274649
page "Řádky"
key Ctrl+R
type "Označení" MONTAZ
type "Počet" 1
press "Uložení zápisu"
setting lVrkDatZaslani ano
setting cVrkEmailUziv fakturace@koltstavby.cz
setting lVrkEmailISDOC ano
setting nVrkCert 2
mail-server
date 13.3.2026
page "Přehled"
right-click "Odeslat e-mailem"
expect list "Doklad" "E-mail" "Název odběratele"
  26100001 fakturace@alfa.cz "Alfa s.r.o."
  26100002 ""                "Beta a.s."
  26100003 fakturace@alfa.cz "Alfa s.r.o."
screenshot bulk-mail
press "Odeslat"
expect mails 2
expect sent 1
  to fakturace@alfa.cz
  subject "Faktura č. 26100001"
  attachments FV_26100001.pdf FV_26100001_20260313-093000.ISDOC
choose "PDF"
type "Soubor" "$TMP/žurnál"
press "OK"
expect file "$TMP/žurnál.pdf" "Žurnál odesílání e-mailů - faktury vystavené" "26100001 fakturace@alfa.cz 25063677 Odesláno" "26100002 45274649 Není zadaná e-mailová adresa" "26100003 fakturace@alfa.cz 25063677 Odesláno"
expect table poh1 doklad demail dobrdat
  26100003 13.03.2026 13.03.2026
  26100001 13.03.2026 ""
  26100002 ""         ""
