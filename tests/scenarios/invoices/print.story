# The printed invoice carries both parties, the dates, the rows, the VAT of each rate and the QR payment code.
include company.steps
include stock-invoice.steps
expect table poh1 doklad kcs zaklad22 dan22 zaklad5 dan5
  26100001 2886.00 2200.00 462.00 200.00 24.00
setting lVrkEuroPrepo ano
change kurzy mena=EUR set mnozstvi=1 devizy=25
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/faktura"
press "OK"
expect file "$TMP/faktura.pdf" "Faktura – daňový doklad č. 26100001" "Kolt Stavby s.r.o. Alfa s.r.o." "IČO 27082440 IČO 25063677 DIČ CZ27082440 DIČ CZ25063677" "Datum vystavení 10.03.2026" "Bankovní účet 2000145399/0800" "Datum uskut. zdan. plnění 10.03.2026" "Datum splatnosti 24.03.2026" "Variabilní symbol 26100001" "SROUB Šroub M8 120 ks 10,00 21 % 1 200,00 252,00 1 452,00" "KNIHA Příručka montéra 1 ks 200,00 12 % 200,00 24,00 224,00" "Rekapitulace DPH" "12 % 200,00 24,00 224,00" "21 % 2 200,00 462,00 2 662,00" "Celkem 2 400,00 486,00 2 886,00" "Přepočet na EUR 115,44 EUR (25,000 CZK)" "K úhradě 2 886,00 CZK" "QR Platba" "Strana 1 z 1"

# The print options may add the issue note, which lists the goods without prices.
press "Další sestavy"
tick "Fakturu i výdejku"
choose "Typ faktury" základní
press "OK"
choose "PDF"
type "Soubor" "$TMP/základní"
press "OK"
choose "PDF"
type "Soubor" "$TMP/výdejka"
press "OK"
expect file "$TMP/základní.pdf" "Označení Název Množství MJ Cena za MJ Sazba Celkem CZK" "SROUB Šroub M8 120 ks 10,00 21 % 1 200,00"
expect file "$TMP/výdejka.pdf" "Výdejka k faktuře č. 26100001" "SROUB Šroub M8 120 ks" "MONTAZ Montáž 2 hod" "Vydal Převzal"
expect not-in-file "$TMP/výdejka.pdf" "1 200,00"

# From the list, the print is the list itself, and the further reports group it.
page "Přehled"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Evidence vydaných faktur" "26100001" "Alfa s.r.o." "2 886,00"
press "Další sestavy"
choose "Vydané faktury podle odběratelů"
choose "PDF"
type "Soubor" "$TMP/odběratelé"
press "OK"
expect file "$TMP/odběratelé.pdf" "Vydané faktury podle odběratelů" "Alfa s.r.o." "26100001"
