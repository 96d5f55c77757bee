# A non-payer's advance invoice goes out without the VAT scheme of its parties, and with no tax.
company non-payer
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 email=fakturace@alfa.cz
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na stavební práce"
type kcs 10000
press "Uložení zápisu"
setting cVrkPoh3Exp "$TMP"
page "Faktura"
press "Export faktury do XML souboru."
press "OK"
file "$TMP/neplatce.ISDOC"
answer "Chcete fakturu elektronicky podepsat?" Ne
expect message "Export dokončen."
expect file "$TMP/neplatce.ISDOC" "<DocumentType>4</DocumentType>" "<ID>26200001</ID>" "<TaxScheme/>" "<PayableAmount>10000</PayableAmount>"
expect not-in-file "$TMP/neplatce.ISDOC" "<TaxScheme>VAT</TaxScheme>"
