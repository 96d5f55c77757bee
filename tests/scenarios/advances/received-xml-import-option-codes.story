# The options of the import of received advance invoices take their codes as the advance invoice's own window does:
# the cost centre from its register (F4, and an unknown code offers the picker on leaving), the VAT document type from
# the list of that window's types, or none. OK refuses a centre that the register lacks and keeps the window open with
# the user's entries; a known centre and a chosen type reach the imported advance invoice.
given cisico ico=45274649 nazev="Beta a.s."
given cisstred stred=S1 nazev="Výroba"
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF82.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZF-82</ID><IssueDate>2026-03-02</IssueDate>
  <AccountingSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification><PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
  <TaxTotal><TaxSubTotal><TaxableAmount>1000</TaxableAmount><TaxAmount>210</TaxAmount><TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal></TaxTotal>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Zav3
press "Načtení faktury z XML tvaru."
press "OK"
expect window "Import zálohových faktur z XML"
type "Druh dokladu" FP

# A centre that the register lacks offers the picker on leaving; cancelled, the code stays as typed.
type "Středisko" QQ
expect window "Vyhledejte středisko:"
press "Storno"
expect "Středisko" QQ

# The VAT document type offers the types of a received advance invoice, and none, where the advance invoice takes the
# usual type of the company.
expect options "Typ daňového dokladu"
  ""
  "D1  Daňový doklad - tuzemské zdanitelné plnění"
  "D2  Tuzemské plnění osvobozené od daně"
  "D3  Přijaté plnění bez nároku na odpočet"
  "D4  Oprava daně nebo odpočtu"
  "D5  Pořízení dlouhodobého majetku"
  "DS  Zjednodušený daňový doklad"
  "DZ  Daňový doklad k záloze"
  "ZM  Přenesení daňové povinnosti - odběratel"
  "ZV  Zvláštní oprava nebo vypořádání daně"
  "ZO  Úprava odpočtu daně"
  "PO  Ostatní oprava s kódem plnění"
  "EX  Vývoz nebo dovoz zboží"
  "E7  Dovoz majetku"
  "E9  Oprava daně při dovozu"
  "I1  Pořízení zboží z jiného členského státu"
  "I2  Přijetí služby z jiného členského státu"
  "I3  Přijetí plnění od osoby neusazené v tuzemsku"
  "M1  Přijaté plnění - majetek"
  "M7  Přijaté plnění - majetek ze zahraničí"
  "EU  Registrace k dani v jiném členském státě"
  "EQ  Jedno správní místo (OSS) - zboží"
  "ES  Jedno správní místo (OSS) - služby"
  "OS  Ostatní doklad mimo DPH"
  "NE  Doklad neplátce DPH"
choose "Typ daňového dokladu" DZ
screenshot received-xml-import-option-codes

# OK refuses the unknown centre by its field and code; the window stays open with every entry, and nothing is imported.
press "OK"
expect message "Středisko: kód QQ nebyl nalezen."
expect window "Import zálohových faktur z XML"
expect "Druh dokladu" FP
expect "Středisko" QQ
expect "Typ daňového dokladu" DZ
expect table zav3 doklad

# F4 picks the centre from its register; the known centre and the chosen type reach the advance invoice.
pick "Středisko"
expect window "Vyhledejte středisko:"
press "OK"
expect "Středisko" S1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 doklad variabil stred ex kcs
  FP2600001 ZF-82 S1 DZ 1210.00
