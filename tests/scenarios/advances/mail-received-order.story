# With the received order asked for, an advance invoice made of an order goes by e-mail with the PDF of that order
# after its own; an order that is no longer there is told, and the e-mail goes without it.
change banucty uct=1 set ucet=2000145399/0800
include advance.steps
given objpri doklad=OP260001 datobj=2.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." sklad=1 mena=CZK foruhr=Převodem
given objprir nazev="Stůl dubový" oznaceni=STUL mjp=ks pocetpj=2 cenapj=4500 kcrad=9000 dan=21
change poh3 doklad=26200001 set cisobjed=OP260001
mail-server
setting cVrkEmailUziv fakturace@koltstavby.cz

# Not asked for, the order stays out.
press "Odeslat e-mailem"
press "OK"
expect message "E-mail byl odeslán."
expect sent 1
  attachments FZ_26200001.pdf

setting lVrkEmailZalObj ano
press "Odeslat e-mailem"
expect "Předmět" "Zálohová Faktura č. 26200001"
screenshot advance-mail-received-order
press "OK"
expect message "E-mail byl odeslán."
expect sent 2
  subject "Zálohová Faktura č. 26200001"
  attachments FZ_26200001.pdf OP_OP260001.pdf

change poh3 doklad=26200001 set cisobjed=OP260009
press "Odeslat e-mailem"
expect message "Objednávka" "OP260009" "nebyla nalezena!"
press "OK"
expect message "E-mail byl odeslán."
expect sent 3
  attachments FZ_26200001.pdf
