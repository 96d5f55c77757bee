# An advance invoice in euros goes out with its amounts in both currencies, and one of 2023 with all three rates.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
setting nVrkCert 2
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
choose "Měna" EUR
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na dodávku"
type kcs 1000
press "Uložení zápisu"
page "Faktura"
press "Export faktury do XML souboru."
press "OK"
file "$TMP/eur.ISDOC"
expect message "Export dokončen."
expect file "$TMP/eur.ISDOC" "<ForeignCurrencyCode>EUR</ForeignCurrencyCode><CurrRate>25</CurrRate><RefCurrRate>1</RefCurrRate>" "<LineExtensionAmountCurr>1000</LineExtensionAmountCurr><LineExtensionAmount>25000</LineExtensionAmount>" "<TaxAmountCurr>210</TaxAmountCurr><TaxAmount>5250</TaxAmount></TaxTotal>" "<PayableAmount>30250</PayableAmount><PayableAmountCurr>1210</PayableAmountCurr>" "<PaidAmount>1210</PaidAmount>"

press "Export faktury do XML souboru."
choose "EDI INVOIC (pro převodník XML2EDI)"
press "OK"
file "$TMP/eur.XML"
press "OK"
expect message "Export dokončen."
expect file "$TMP/eur.XML" "<currancy_code>EUR</currancy_code>" "<price_invoiced>1210</price_invoiced><taxable_amount>1000</taxable_amount><paid_advance_payment>0</paid_advance_payment><remains_unsettled>1210</remains_unsettled>" "<basis_of_vat_2>1000</basis_of_vat_2><vat_rate_2>21</vat_rate_2><vat_2>210</vat_2>"

# One issued in 2023 has the second reduced rate of that day in the recapitulation and in every sum.
press "Nová faktura"
choose "textová (z Pohledávek)"
choose "Měna" CZK
press "OK"
choose druh FZV
type icoodb 25063677
type "Vystavena" 15.12.2023
page "Řádky"
press "Nový řádek"
type "Text" "Práce"
type kcs 1000
press "Nový řádek"
type "Text" "Příručka"
type "DPH" 15
type kcs 200
press "Nový řádek"
type "Text" "Kniha"
type "DPH" 10
type kcs 100
press "Uložení zápisu"
expect table poh3 mena=CZK vystavena zaklad22 zaklad5 zaklad3 dan3 kcs
  15.12.2023 1000.00 200.00 100.00 10.00 1550.00
page "Faktura"
press "Export faktury do XML souboru."
choose "Verze ISDOC" "5.2"
press "OK"
file "$TMP/tri.ISDOC"
expect message "Export dokončen."
expect file "$TMP/tri.ISDOC" "<Percent>21</Percent>" "<Percent>15</Percent>" "<TaxableAmount>100</TaxableAmount><TaxInclusiveAmount>110</TaxInclusiveAmount><TaxAmount>10</TaxAmount>" "<Percent>10</Percent>" "<TaxAmount>250</TaxAmount></TaxTotal>" "<TaxExclusiveAmount>1300</TaxExclusiveAmount><TaxInclusiveAmount>1550</TaxInclusiveAmount>" "<PayableAmount>1550</PayableAmount>"
