# Incoming mail is filled from received invoices, looked up in the partner and staff registers, and checked.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=45274649 nazev="Alfa s.r.o."
given perzon oscislo=007 prijmeni="Nováková" jmeno="Jana" titul="Ing."
given zav1 doklad=FP-7 datum=03.03.2026 dosla=02.03.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=2026015 uskut=27.02.2026 mena=CZK kcs=1210 castka=1210
given zav1 doklad=FP-8 datum=04.03.2026 dosla=20.02.2026 icodod=45274649 nazdod="Alfa s.r.o." variabil=2026016 uskut=19.02.2026 mena=CZK kcs=500 castka=500
given zav3 doklad=ZF-1 datum=05.03.2026 dosla=05.03.2026 icodod=45274649 nazdod="Alfa s.r.o." variabil=777 vystavena=04.03.2026 kcs=300 castka=300

open Posta1
press "Nový zápis"
type "IČO" 45274649
expect "Odesílatel" "Alfa s.r.o."
# A name that two partners bear keeps the number already chosen.
type "Odesílatel" "Alfa s.r.o."
expect "IČO" 45274649
# A personal number that is not there opens the staff picker at the surname.
type "Os.č." 99
expect window "Vyhledejte pracovníka:"
press "OK"
expect "Příjmení" "Nováková"
expect "Os.č." 007
type doklad 777
type datum 05.03.2026
type termin 04.03.2026
screenshot incoming-mail-lookups
press "Uložení zápisu"

press "Naplnění evidence z přijatých faktur"
type "Od" 01.03.2026
press "OK"
expect message "Do evidence bylo přidáno 1 zápisů."
expect table posta1 cisjed datum ico doklad termin obsah cena mena
  1 05.03.2026 45274649 777     04.03.2026 ""         0.00    ""
  2 02.03.2026 25063677 2026015 27.02.2026 "PF č. FP-7" 1210.00 CZK

# The check prints what pairs, fills it in when asked, and lists what pairs with nothing.
press "Kontrola na přijaté faktury"
choose "PDF"
type "Soubor" "$TMP/pary"
press "OK"
answer "Doplnit údaje o vyřízení?" "Ano"
choose "PDF"
type "Soubor" "$TMP/chybi"
press "OK"
expect file "$TMP/pary.pdf" "Nevyřízená došlá pošta a přijaté doklady" "2026015" "FP-7" "777" "ZF-1"
expect file "$TMP/chybi.pdf" "Přijaté doklady bez došlé pošty" "FP-8" "2026016"
expect table posta1 cisjed obsah mena cena vyrizeno
  1 "Zal.PF č. ZF-1" CZK  300.00 05.03.2026
  2 "PF č. FP-7"     CZK 1210.00 03.03.2026

# Further lists of the mail: by its type, by who handles it, and what is still to be handled.
page "Přehled"
press "Další sestavy"
choose "Došlá pošta podle typů"
choose "PDF"
type "Soubor" "$TMP/typy"
press "OK"
expect file "$TMP/typy.pdf" "Došlá pošta podle typů" "Zal.PF č. ZF-1" "PF č. FP-7"

# A sender that the partners lack opens their picker, which lists them with their bank accounts; cancelled, the
# typed sender stays and is stored.
press "Nový zápis"
type "IČO" 12345678
expect window "Vyhledejte firmu:"
expect list "Název" "Číslo účtu"
  "Alfa s.r.o." ""
  "Alfa s.r.o." ""
press "Storno"
type "Odesílatel" "Neznámý"
press "Storno"
press "Uložení zápisu"
expect table posta1 ico=12345678 nazev
  Neznámý
