# The listed advance invoices go by e-mail, each to its customer; the log tells which went and which could not.
change banucty uct=1 set ucet=2000145399/0800
include advance.steps
given cisico ico=45274649 nazev="Beta <a> & spol." splatdnu=14 email=objednavky@beta.cz
given cisico ico=27082440 nazev="Gama s.r.o." splatdnu=14
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 45274649
page "Řádky"
press "Nový řádek"
type "Text" "Záloha <b>na</b> materiál"
type kcs 2000
press "Uložení zápisu"
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 27082440
page "Řádky"
press "Nový řádek"
type "Text" "Záloha"
type kcs 500
press "Uložení zápisu"
setting cVrkEmailUziv fakturace@koltstavby.cz
setting lVrkEmailHtml ano
setting lVrkEmailDetail ano
mail-server
date 13.3.2026
page "Přehled"
right-click "Odeslat e-mailem"
expect list "Doklad" "E-mail" "Název odběratele"
  26200001 fakturace@alfa.cz "Alfa s.r.o."
  26200002 objednavky@beta.cz "Beta <a> & spol."
  26200003 ""                 "Gama s.r.o."
screenshot advance-bulk-mail
press "Odeslat"
expect mails 2
expect sent 1
  to fakturace@alfa.cz
  subject "Zálohová Faktura č. 26200001"
  attachments FZ_26200001.pdf
# What the user typed reaches the HTML as text, not as markup.
expect sent 2
  to objednavky@beta.cz
  body "Záloha &lt;b&gt;na&lt;/b&gt; materiál"
  lacks "<b>na</b>"
choose "PDF"
type "Soubor" "$TMP/žurnál"
press "OK"
expect file "$TMP/žurnál.pdf" "Žurnál odesílání e-mailů - zálohové faktury" "26200001 fakturace@alfa.cz 25063677 Odesláno" "26200002 objednavky@beta.cz 45274649 Odesláno" "26200003 27082440 Není zadaná e-mailová adresa"
expect table poh3 doklad demail
  26200001 13.03.2026
  26200002 13.03.2026
  26200003 ""
