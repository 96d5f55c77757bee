# An EDI INVOIC file gives each row its discount in per cent beside its list price and its price after the discount.
include company.steps
setting cVrkPoh1Imp "$TMP/prijem"
setting cVrkPoh1ImpZ "$TMP/archiv"
given file "$TMP/prijem/EDI1.XML"
  <biztalk_1><body><xml_document>
  <form_header><document_type>380</document_type><userdocid>FV260301</userdocid><date_of_issue>2026-03-09</date_of_issue><date_of_tax>2026-03-09</date_of_tax>
  <buyer><company_id>25063677</company_id><business_name_1>Alfa s.r.o.</business_name_1></buyer></form_header>
  <line_items>
  <item><article_name>Šroub M8</article_name><quantity>10</quantity><allowance_rate>10</allowance_rate><gross_price>10</gross_price><total_price>90</total_price><vat_rate>21</vat_rate></item>
  <item><article_name>Příručka montéra</article_name><quantity>1</quantity><gross_price>200</gross_price><allowance_rate>10</allowance_rate><net_price>180</net_price><total_price>180</total_price><vat_rate>21</vat_rate></item>
  </line_items>
  <summary><number_of_items>2</number_of_items><total_quantity>11</total_quantity><monetary_amounts><remains_unsettled>326.70</remains_unsettled></monetary_amounts></summary>
  </xml_document></body></biztalk_1>
open Poh1
press "Načtení faktury z XML tvaru."
choose "EDI INVOIC XML"
press "OK"
type "Druh dokladu" FV
type "Sklad" 1
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table poh1r nazev cena sleva cenapjs kcs
  "Šroub M8" 10.0000 10.00 9.0000 90.00
  "Příručka montéra" 200.0000 10.00 180.0000 180.00

# What an EDI file says against itself is told as its own messages, in their order, and the invoice is imported all
# the same, before the closing message.
given file "$TMP/prijem/EDI2.XML"
  <biztalk_1><body><xml_document>
  <form_header><document_type>381</document_type><userdocid>FV260302</userdocid><date_of_issue>2026-03-09</date_of_issue><date_of_tax>2026-03-09</date_of_tax>
  <buyer><company_id>25063677</company_id><business_name_1>Alfa s.r.o.</business_name_1></buyer></form_header>
  <line_items>
  <item><article_name>Šroub M8</article_name><quantity>10</quantity><gross_price>10</gross_price><total_price>100</total_price><vat_rate>21</vat_rate></item>
  </line_items>
  <summary><number_of_items>3</number_of_items><total_quantity>5</total_quantity><monetary_amounts><remains_unsettled>121</remains_unsettled></monetary_amounts></summary>
  </xml_document></body></biztalk_1>
press "Načtení faktury z XML tvaru."
choose "EDI INVOIC XML"
press "OK"
press "OK"
expect message "Typ dokumentu neodpovídá stanovenému formátu."
expect message "Počet řádků neodpovídá sumáři."
expect message "Celkové množství neodpovídá sumáři."
expect message "Hotovo, import souborů byl dokončen."
expect table poh1 doklad kcs
  FV260301 326.70
  FV260302 121.00
