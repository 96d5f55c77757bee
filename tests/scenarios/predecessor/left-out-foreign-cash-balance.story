# A foreign cash document whose date is no date is left out. The cash desk of that currency is recounted from the
# documents taken, in the currency and in crowns, and the list gives both amounts.
include pelmar-company.steps
given kurzyr datum=1.1.2026 devizy=25
given predecessor-file $TMP/PEL/DATA/KURZY.DBF Kurzy
  Klic Nazev Mnozstvi Devizy Vnakup Vprodej PocStav Stav PocStavKc StavKc
  czk Koruna 0 0 0 0 0 0 0 0
  EUR Euro 1 24.5 24 25 100 150 2450 3675
given predecessor-file $TMP/PEL/DATA/POKLAD_Z.DBF Poklad_z
  Doklad Druh Datum Pv Mena Kurz Castka Kcs Kniha Obsah Denik
  VPP1 PP 20251145 P EUR 24.5 50 1225 1 "Tržba v eurech" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review2-left-out-foreign-cash
expect message "Valutový pokladní deník, doklad VPP1: Datum 20251145 není datum." "EUR: zůstatek byl přepočten z převzatých dokladů, bez těch, které nebyly převzaty: 100,00 EUR místo 150,00 EUR, 2 450,00 místo 3 675,00."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table kurzy mena=EUR pocstav stav pocstavkc stavkc
  100.00 100.00 2450.00 2450.00
