# A Lantra company taken over into full books brings its bank accounts, and the company keeps its own bank
# statements. An entry of the company's own on an account that the predecessor did not have is no record of the
# predecessor's that came as it was: the list names it by its register and number, says which account it lacks and
# what to do, and stands it with what the run left of the company's own documents.
given banka uct=1 doklad=OLDB pv=V druh=BV datum=2.3.2026 zaplaceno=2.3.2026 mena=CZK kurz=1 castka=100 kcs=100 organ="Banka"
given bankar castka=100 kcs=100 pmena=CZK pcastka=100
# A small Lantra folder: its configuration, the status table that names the data folder, and its bank account.
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Telefon Status Rok Obdobi Uzaverka TypOrg PlatceDph AutoBanka AutoPoklad AutoPoh SazDph1 SazDph2 nZaokrDp splatdnu
  "Dřevo Vrba s.r.o." 924 25063677 CZ25063677 "Lipová 7" Mělník 27601 "315 622 111" STATUS 2025 12 31.12.2024 "" ano ano ano ano 12 21 1 14
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATA\
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 0 500 9500

# The entry's line is the only one, and says itself what to do.
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
screenshot predecessor-told-kept-bank-entry
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nBankovní výpisy, doklad OLDB: Bankovní účet 1 není v číselníku bankovních účtů. Doplňte jej do číselníku bankovních účtů, nebo doklad opravte v Bankovních výpisech."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table banka doklad uct kcs
  OLDB 1 100.00

# Beside a partner that came as it was, the entry's line is no part of what came so.
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Kontakt Dan Ulice Misto Psc Ucet
  12345678 "Delta s.r.o." "" "" "" "" "" ""
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Číselník organizací, IČO 12345678: IČO 12345678 je formálně chybné." "\nTyto záznamy byly převzaty tak, jak přišly. Než je budete znovu ukládat, doplňte chybějící položky do číselníků nebo záznamy opravte v jejich evidencích.\n\nBankovní výpisy, doklad OLDB: Bankovní účet 1 není v číselníku bankovních účtů. Doplňte jej do číselníku bankovních účtů, nebo doklad opravte v Bankovních výpisech."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# An entry of the company's own that says neither receipt nor expenditure is told in the register's words, and sends
# the user to the register by its name.
change banka doklad=OLDB set uct=B pv=""
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Bankovní výpisy, doklad OLDB: Není uvedeno, zda se jedná o příjem či výdej. Doklad opravte v Bankovních výpisech."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
