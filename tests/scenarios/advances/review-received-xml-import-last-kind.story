# The options of the XML import of received advance invoices propose the kind of the advance invoice saved last in
# the window, also where that was a correction of an older one; the own bank account shown beside it is that
# advance invoice's too.
given banucty uct=2 nazev="Druhý účet" ucet=2600123456/2010 mena=CZK
given cisico ico=45274649 nazev="Beta a.s."
given zav3 doklad=FZ2600007 druh=FZP variabil=77 uct=2 icodod=45274649 nazdod="Beta a.s." datum=1.3.2026 vystavena=1.3.2026 splatnost=15.3.2026 dosla=1.3.2026 ex=D1 narok=1 foruhr="Převodní příkaz" mena=CZK kurz=1 kcs=100 castka=100 zakladkcs=100 zakladcast=100 zakladosv=100 zakladosvc=100
given zav3 doklad=FP2600008 druh=FP variabil=78 uct=1 icodod=45274649 nazdod="Beta a.s." datum=2.3.2026 vystavena=1.3.2026 splatnost=15.3.2026 dosla=1.3.2026 ex=D1 narok=1 foruhr="Převodní příkaz" mena=CZK kurz=1 kcs=100 castka=100 zakladkcs=100 zakladcast=100 zakladosv=100 zakladosvc=100
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF92.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-92</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
expect "Druh dokladu" FP
expect "Bankovní účet" 1
press "Storno"
row 1
press "Oprava faktury"
type "Předmět" "Záloha na stroj"
press "Uložení zápisu"
expect table zav3 doklad predmet
  FZ2600007 "Záloha na stroj"
  FP2600008 ""
page "Přehled"
press "Načtení faktury z XML tvaru."
press "OK"
expect "Druh dokladu" FZP
expect "Bankovní účet" 2
press "Storno"
