# An ISDOC file is taken as it came: the centre and job that its extension block names are stored though the centres
# and the jobs do not list them, and a payment means of no known code is stored as that code, where the invoice's
# window would refuse the centre and the job.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
given file "$TMP/prijem/FA7.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260107</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <Extensions><KoltData xmlns='urn:kolt:isdoc-extension:1'><Stred>QQ</Stred><Zakazka>Z9</Zakazka></KoltData></Extensions>
  <AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification><PartyName><Name>Alfa s.r.o.</Name></PartyName></Party></AccountingCustomerParty>
  <InvoiceLines><InvoiceLine><ID>1</ID><InvoicedQuantity unitCode='hod'>2</InvoicedQuantity><LineExtensionAmount>1000</LineExtensionAmount><UnitPrice>500</UnitPrice>
  <ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory><Item><Description>Montáž</Description></Item></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><TaxInclusiveAmount>1210</TaxInclusiveAmount><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  <PaymentMeans><Payment><PaymentMeansCode>31</PaymentMeansCode><Details><PaymentDueDate>2026-03-23</PaymentDueDate></Details></Payment></PaymentMeans>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad stred zakazka foruhr kcs
  FV260107 QQ Z9 31 1210.00

# Corrected in its window, the invoice is held to the window's own checks.
page "Přehled"
row 1
press "Oprava faktury"
type "Předmět" "Montáž"
press "Uložení zápisu"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Zakázka nebyla nalezena v Evidenci zakázek!"
screenshot imported-unlisted-codes-edited
