# Outgoing mail is priced by the tariff of its type, printed as postal orders and labels, and filled from invoices.
given posta3 typ=DOP nazev="Dobírka" s_do50g=20 s_do200g=25 s_do500g=38 s_do1kg=45 s_do2kg=55 s_do5kg=80 s_do10kg=100 s_do15kg=120 s_do200=30 s_do1000=35 s_do5000=40 s_do50000=55 s_nad50000=6 p_zvl=10 p_za1000=5
given posta3 typ=OBY nazev="Obyčejné psaní" s_do50g=19 s_do500g=31
given cisico ico=25063677 nazev="Alfa s.r.o." ulice="Dlouhá 1" psc="110 00" misto="Praha"
given cispos kod=DR nazev="Doporučeně"
given cispos kod=DB nazev="Dobírka"
given banucty uct=K nazev="Komerční banka" ucet="19-123456789/0100"
setting cVrkFaBankUct K
given perzon oscislo=007 prijmeni="Nováková" jmeno="Jana"

open Posta2
press "Nový zápis"
type "IČO" 25063677
expect "Adresát" "Alfa s.r.o."
choose "Typ" DOP
type "Dobírka (Kč)" 1500
expect "Cena služby (Kč)" "70,00"
type "Hmotnost (kg)" 0,3
expect "Cena služby (Kč)" "88,00"
type "Udaná cena (Kč)" 35000
expect "Cena služby (Kč)" "108,00"

# The service code is completed from its beginning; the employee from the personal number.
type "Označení služby" d
expect "Označení služby" DR
type "Os.č." 007
expect "Příjmení" "Nováková"
type doklad 2026001
screenshot outgoing-mail-card
press "Uložení zápisu"

# In another edit a price typed by hand stays until a pricing field is changed; a type changed alone prices nothing.
press "Oprava zápisu"
type "Cena služby (Kč)" 99
pass "Hmotnost (kg)"
choose "Typ" OBY
expect "Cena služby (Kč)" "99,00"
type "Cena služby (Kč)" 0
expect "Cena služby (Kč)" "31,00"
choose "Typ" DOP
type "Hmotnost (kg)" 0,4
expect "Cena služby (Kč)" "108,00"
press "Uložení zápisu"
expect table posta2 cisjed ico nazev typ dobirka hmotnost udana vyplatne kod prijmeni
  1 25063677 "Alfa s.r.o." DOP 1500.00 0.400 35000.00 108.00 DR Nováková

press "Dobírkové poukázky"
press "OK"
choose "PDF"
type "Soubor" "$TMP/poukazky"
press "OK"
expect file "$TMP/poukazky.pdf" "Poštovní poukázka 116" "Směrovací kód 01" "1 500,00" "Alfa s.r.o." "0000190123456789" "Dlouhá 1" "0100" "2026001"

page "Přehled"
press "Tisk nálepek"
choose "PDF"
type "Soubor" "$TMP/nalepky"
press "OK"
expect file "$TMP/nalepky.pdf" "Alfa s.r.o." "Dlouhá 1" "110 00 Praha"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Evidence odeslané pošty (výpis)" "Alfa s.r.o." "108,00"

press "Součty"
expect totals "Počet zápisů" 1
expect totals "Cena služeb" "108,00"
press "OK"

press "Export dat do Excelu"
choose "zkrácené tvary zápisů"
type "Soubor" "$TMP/posta"
press "OK"
expect file "$TMP/posta.xlsx" "Adresát" "Cena_služby" "Alfa s.r.o."

# Issued invoices of the period that the register lacks become consignments.
given invoice doklad=2026001 variabil=2026001 datum=05.03.2026 icoodb=25063677 nazodb="Alfa s.r.o."
given invoice doklad=2026002 variabil=2026002 datum=06.03.2026 icoodb=25063677 nazodb="Alfa s.r.o."
press "Naplnění evidence z vydaných faktur"
press "OK"
expect message "Do evidence bylo přidáno 1 zápisů."
expect table posta2 cisjed doklad obsah
  1 2026001 ""
  2 2026002 "Faktura č. 2026002"

# Further lists of the mail: by its type, by the addressee, and what went cash on delivery.
page "Přehled"
press "Další sestavy"
choose "Odeslaná pošta podle adresátů"
choose "PDF"
type "Soubor" "$TMP/adresáti"
press "OK"
expect file "$TMP/adresáti.pdf" "Odeslaná pošta podle adresátů" "Alfa s.r.o." "Faktura č. 2026002"
