# An EDI file of a supplier's advance invoice names the supplier's place, which the advance invoice keeps in its
# recipient field of 20 characters. A place that the field holds is stored there alone. A longer one keeps its start
# there, as the list shows it, and goes whole into the memo too, on a line of its own after what the memo holds
# already, "Místo dodavatele: " and the place, so that nothing of what the supplier wrote is lost.
given cisico ico=45274649 nazev="Beta a.s."
setting cVrkZav3Imp "$TMP/zalohy"
given file "$TMP/zalohy/ZF81.XML"
  <biztalk_1><body><xml_document>
  <form_header><document_type>380</document_type><userdocid>2026081</userdocid><date_of_issue>2026-03-02</date_of_issue><due_date>2026-03-16</due_date>
  <supplier><company_id>45274649</company_id><business_name_1>Beta a.s.</business_name_1><place_of_delivery_name>Sklad Mělník, Pražská 1250, brána 3</place_of_delivery_name></supplier></form_header>
  <line_items><item><article_name>Záloha na stroje</article_name><quantity>1</quantity><total_price>1000</total_price><vat_rate>21</vat_rate></item></line_items>
  <summary><number_of_items>1</number_of_items><monetary_amounts><price_invoiced>1210</price_invoiced><remains_unsettled>1210</remains_unsettled></monetary_amounts><tax_details><val_rate_1>21</val_rate_1><basis_of_vat_1>1000</basis_of_vat_1><vat_1>210</vat_1></tax_details></summary>
  </xml_document></body></biztalk_1>
# A place of 20 characters, which the field holds.
given file "$TMP/zalohy/ZF82.XML"
  <biztalk_1><body><xml_document>
  <form_header><document_type>380</document_type><userdocid>2026082</userdocid><date_of_issue>2026-03-02</date_of_issue><due_date>2026-03-16</due_date>
  <supplier><company_id>45274649</company_id><business_name_1>Beta a.s.</business_name_1><place_of_delivery_name>Sklad Mělník brána 3</place_of_delivery_name></supplier></form_header>
  <line_items><item><article_name>Záloha na stroje</article_name><quantity>1</quantity><total_price>1000</total_price><vat_rate>21</vat_rate></item></line_items>
  <summary><number_of_items>1</number_of_items><monetary_amounts><price_invoiced>1210</price_invoiced><remains_unsettled>1210</remains_unsettled></monetary_amounts><tax_details><val_rate_1>21</val_rate_1><basis_of_vat_1>1000</basis_of_vat_1><vat_1>210</vat_1></tax_details></summary>
  </xml_document></body></biztalk_1>
open Zav3
press "Načtení faktury z XML tvaru."
choose "EDI INVOIC XML"
press "OK"
type "Druh dokladu" FP
press "OK"
expect message "Hotovo, import souborů byl dokončen."
expect table zav3 variabil predmet prijemce poznamka kcs dan22
  2026081 "Počet položek: 1" "Sklad Mělník, Pražsk" "Místo dodavatele: Sklad Mělník, Pražská 1250, brána 3" 1210.00 210.00
  2026082 "Počet položek: 1" "Sklad Mělník brána 3" ""                                                         1210.00 210.00
