# The options of the XML import of issued advance invoices offer a user only the warehouses that he may use, as a
# new advance invoice does; a warehouse typed beyond them is refused at OK, and nothing is imported.
given cisskl sklad=2 nazev="Sklad Brno"
given cisico ico=25063677 nazev="Alfa s.r.o."
setting cVrkPoh3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>4</DocumentType><ID>ZV260661</ID><IssueDate>2026-03-09</IssueDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Záloha</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
user fakturant 100
setting nVrkSkladyV 2
setting cVrkSkladyV 1
open Fak3
press "Nová faktura"
expect options "Sklad"
  ""
  "1 Hlavní sklad"
press "Storno"
page "Přehled"
press "Načtení faktury z XML souboru."
press "OK"
type "Druh dokladu" FZV
pick "Sklad"
expect list "Sklad"
  1
press "OK"
type "Sklad" 2
expect window "Vyhledejte sklad:"
press "Storno"
press "OK"
expect message "Ze skladu 2 nemáte právo vydávat!"
expect window "Import vydaných zálohových faktur z XML"
expect focus "Sklad"
press "Storno"
expect table poh3 doklad

# A warehouse that the user may not use is not proposed either.
setting cVrkSkladyV 2
open Fak3
press "Načtení faktury z XML souboru."
press "OK"
expect "Sklad" ""
press "Storno"
