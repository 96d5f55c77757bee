# The options of an XML import take their codes as the invoice's own window does: the warehouse and the cost centre
# from their registers (F4, and an unknown code offers the picker on leaving), the VAT document type and the supply
# code from their lists. OK refuses a warehouse or a centre that its register lacks, naming the field and the code,
# and keeps the window open with the user's entries; an empty code and a known one pass and reach the imported invoice.
include company.steps
given cisskl sklad=2 nazev="Sklad Brno"
given cisstred stred=S1 nazev="Výroba"
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh3Imp "$TMP/zalohy"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260501</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory><Item><Description>Dodávka do Rakouska</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1000</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/zalohy/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260501</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Fak1
press "Načtení faktury z XML tvaru."
press "OK"
expect window "Import faktur z XML"
type "Druh dokladu" FV

# A warehouse and a centre that their registers lack offer the picker on leaving; cancelled, the code stays as typed.
type "Sklad" 9
expect window "Vyhledejte sklad:"
press "Storno"
expect "Sklad" 9
type "Středisko" QQ
expect window "Vyhledejte středisko:"
press "Storno"
expect "Středisko" QQ

# The VAT document type offers the types of sales, and none, where the invoice takes the type that its file or its
# kind gives; the supply code offers its codes.
expect options "Typ daňového dokladu"
  ""
  "D1  Daňový doklad - tuzemské zdanitelné plnění"
  "D2  Tuzemské plnění osvobozené od daně"
  "D4  Oprava daně nebo odpočtu"
  "D7  Tuzemské plnění nezapočítávané do koeficientu"
  "D8  Tuzemské plnění bez výpočtu daně"
  "D9  Tuzemské plnění - prodej majetku"
  "DS  Zjednodušený daňový doklad"
  "DZ  Daňový doklad k záloze"
  "ZZ  Přenesení daňové povinnosti - dodavatel"
  "ZR  Zvláštní režim - cestovní služba"
  "ZP  Zvláštní režim - použité zboží"
  "ZV  Zvláštní oprava nebo vypořádání daně"
  "PO  Ostatní oprava s kódem plnění"
  "U1  Dodání zboží do jiného členského státu"
  "U3  Plnění do EU s tuzemskou daní"
  "U5  Poskytnutí služby do jiného členského státu"
  "U6  Třístranný obchod - dodání zboží"
  "U7  Ostatní osvobozené plnění do EU"
  "U8  Plnění do EU s kurzem ke dni plnění"
  "C1  Osvobozené plnění s kódem plnění"
  "C2  Osvobozené plnění bez kódu plnění"
  "SH  Plnění jen do souhrnného hlášení"
  "EX  Vývoz nebo dovoz zboží"
  "E2  Osvobozené plnění do zahraničí (E2)"
  "E3  Osvobozené plnění do zahraničí (E3)"
  "E4  Osvobozené plnění do zahraničí s kódem plnění"
  "E5  Osvobozené plnění do zahraničí (E5)"
  "E6  Osvobozené plnění do zahraničí (E6)"
  "E8  Osvobozené plnění do zahraničí (E8)"
  "MT  Místo plnění mimo tuzemsko"
  "I1  Pořízení zboží z jiného členského státu"
  "I2  Přijetí služby z jiného členského státu"
  "EU  Registrace k dani v jiném členském státě"
  "EQ  Jedno správní místo (OSS) - zboží"
  "ES  Jedno správní místo (OSS) - služby"
  "OS  Ostatní doklad mimo DPH"
  "NE  Doklad neplátce DPH"
choose "Typ daňového dokladu" U1
expect options "Kód plnění"
  nevyplněn
  "0  dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"
  "1  přemístění obch.maj.plátcem do jiného člen.státu(§13,odst.6)"
  "2  dodání zboží uvnitř ES formou třístran.obchodu(§17)"
  "3  poskytování služeb s místem plnění v EU (§9 odst.1)"
choose "Kód plnění" 0
screenshot xml-import-option-codes

# OK refuses the unknown warehouse, then the unknown centre, each by its field and code; the window stays open with
# every entry as the user left it, and nothing is imported.
press "OK"
expect message "Sklad: kód 9 nebyl nalezen."
expect window "Import faktur z XML"
expect "Druh dokladu" FV
expect "Sklad" 9
expect "Středisko" QQ
expect "Typ daňového dokladu" U1
expect "Kód plnění" 0
type "Sklad" 2
expect windows "Import faktur z XML"
press "OK"
expect message "Středisko: kód QQ nebyl nalezen."
expect window "Import faktur z XML"
expect "Sklad" 2
expect "Typ daňového dokladu" U1
expect table poh1 doklad

# F4 picks the centre from its register; the known codes pass and the invoice carries them.
pick "Středisko"
expect window "Vyhledejte středisko:"
press "OK"
expect "Středisko" S1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad sklad stred ex kodpln kcs
  FV260501 2 S1 U1 0 1000.00

# The import of advance invoices refuses an unknown centre as well; with the centre known and no warehouse it imports.
open Fak3
press "Načtení faktury z XML souboru."
press "OK"
expect window "Import vydaných zálohových faktur z XML"
type "Druh dokladu" FZV
type "Sklad" ""
type "Středisko" QQ
expect window "Vyhledejte středisko:"
press "Storno"
press "OK"
expect message "Středisko: kód QQ nebyl nalezen."
expect window "Import vydaných zálohových faktur z XML"
expect "Druh dokladu" FZV
expect "Sklad" ""
type "Středisko" S1
expect windows "Import vydaných zálohových faktur z XML"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh3 doklad sklad stred kcs
  ZV260501 "" S1 1210.00
