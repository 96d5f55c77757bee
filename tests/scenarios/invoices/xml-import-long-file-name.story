# A file whose name is longer than a hundred characters is imported, once: the same file again under that name is
# known as taken, and another file whose name differs from it only past its hundredth character is a file of its own.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/Faktura_odberatele_Alfa_sro_za_montaz_strechy_v_breznu_2026_cislo_objednavky_2026_0042_vystavena_v_Brne_xxxxxxxxxx_1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260281</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260281 1210.00
expect file "$TMP/archiv/Faktura_odberatele_Alfa_sro_za_montaz_strechy_v_breznu_2026_cislo_objednavky_2026_0042_vystavena_v_Brne_xxxxxxxxxx_1_20260310_093000.ISDOC" FV260281

# The same file comes again; beside it one whose name ends otherwise.
given file "$TMP/prijem/Faktura_odberatele_Alfa_sro_za_montaz_strechy_v_breznu_2026_cislo_objednavky_2026_0042_vystavena_v_Brne_xxxxxxxxxx_1.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260281</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
given file "$TMP/prijem/Faktura_odberatele_Alfa_sro_za_montaz_strechy_v_breznu_2026_cislo_objednavky_2026_0042_vystavena_v_Brne_xxxxxxxxxx_2.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260282</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
date 11.3.2026
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260281 1210.00
  FV260282  121.00
expect file "$TMP/archiv/Faktura_odberatele_Alfa_sro_za_montaz_strechy_v_breznu_2026_cislo_objednavky_2026_0042_vystavena_v_Brne_xxxxxxxxxx_1_20260311_093000.ISDOC" FV260281
expect file "$TMP/archiv/Faktura_odberatele_Alfa_sro_za_montaz_strechy_v_breznu_2026_cislo_objednavky_2026_0042_vystavena_v_Brne_xxxxxxxxxx_2_20260311_093000.ISDOC" FV260282
