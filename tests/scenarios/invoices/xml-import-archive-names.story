# A file whose name the archive holds already leaves that one as it is and goes in under the time of the run; without
# an archive folder an imported file stays where it was. An EDI run passes over the files that another program keeps
# in the folder, unread.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/archiv/A.ISDOC"
  dříve archivovaný
given file "$TMP/prijem/A.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260211</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>1000</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>1210</PayableAmount></LegalMonetaryTotal>
  </Invoice>
open Poh1
press "Načtení faktury z XML tvaru."
press "OK"
type "Druh dokladu" FV
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect file "$TMP/archiv/A.ISDOC" "dříve archivovaný"
expect file "$TMP/archiv/A_20260310_093000.ISDOC" FV260211
expect not-in-file "$TMP/archiv/A.ISDOC" FV260211

# No archive folder: the file is imported and stays in the import folder.
setting cVrkPoh1ImpZ ""
given file "$TMP/prijem/B.ISDOC"
  <Invoice xmlns='http://isdoc.cz/namespace/2013' version='6.0.1'>
  <DocumentType>1</DocumentType><ID>FV260212</ID><IssueDate>2026-03-09</IssueDate><TaxPointDate>2026-03-09</TaxPointDate>
  <InvoiceLines><InvoiceLine><LineExtensionAmount>100</LineExtensionAmount><ClassifiedTaxCategory><Percent>21</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>
  <LegalMonetaryTotal><PayableAmount>121</PayableAmount></LegalMonetaryTotal>
  </Invoice>
press "Načtení faktury z XML tvaru."
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260211 1210.00
  FV260212  121.00
expect file "$TMP/prijem/B.ISDOC" FV260212

# The other program's files are neither read nor told of, and stay; the EDI file beside them is imported.
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/MRVFAZ001.XML"
  cizí soubor, žádné XML
given file "$TMP/prijem/EDI1.XML"
  <biztalk_1><body><xml_document>
  <form_header><document_type>380</document_type><userdocid>FV260213</userdocid><date_of_issue>2026-03-09</date_of_issue><date_of_tax>2026-03-09</date_of_tax></form_header>
  <line_items><item><article_name>Šroub M8</article_name><quantity>10</quantity><gross_price>10</gross_price><total_price>100</total_price><vat_rate>21</vat_rate></item></line_items>
  <summary><number_of_items>1</number_of_items><total_quantity>10</total_quantity><monetary_amounts><remains_unsettled>121</remains_unsettled></monetary_amounts></summary>
  </xml_document></body></biztalk_1>
press "Načtení faktury z XML tvaru."
choose "EDI INVOIC XML"
press "OK"
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260211 1210.00
  FV260212  121.00
  FV260213  121.00
expect file "$TMP/prijem/MRVFAZ001.XML" "cizí soubor"
expect file "$TMP/archiv/EDI1_20260310_093000.XML" FV260213
