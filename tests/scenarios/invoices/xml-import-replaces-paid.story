# An invoice that an ISDOC file replaces by the transfer options keeps what the bank paid of it: the bank's row pays
# the new invoice of the number, which counts the payment against its new amount.
include company.steps
given invoice doklad=FV260099 variabil=FV260099 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem
  kcs dan
  800 21
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=500 kcs=500 ico=25063677 organ="Alfa s.r.o."
given bankar castka=500 kcs=500 pmena=CZK pcastka=500 variabil=FV260099 md=221000 d=311000
change banucty uct=1 set prijem=500 stav=500 prijemzahr=500 stavzahr=500
menu "Pohledávky" "Saldokonto odběratelů"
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
expect table poh1 id doklad kcs zaplkcs zbyva zaplaceno
  2 FV260099 1210.00 500.00 710.00 ne
expect table poh1p zaplzpusob zapldoklad zaplkcs
  Banka 1 500.00
expect table bankar sparovano spardoklad id_evid kcs
  ano FV260099 2 500.00
