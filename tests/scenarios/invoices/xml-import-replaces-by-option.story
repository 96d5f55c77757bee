# Where the transfer options of the issued invoices say that an incoming invoice replaces the one of the same number,
# an ISDOC file of a number that the register holds replaces that invoice, as a package's would; the other invoices
# stay. By default the one here is kept, as another story tells.
include company.steps
given invoice doklad=FV260099 variabil=FV260099 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem
  kcs dan
  800 21
given invoice doklad=FV260100 variabil=FV260100 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem
  kcs dan
  300 21
setting nVrkPrihrej15 12
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260099</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><TaxInclusiveAmount>1210</TaxInclusiveAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260100  363.00
  FV260099 1210.00
