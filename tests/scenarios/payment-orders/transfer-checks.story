# Payment orders that come in a transfer package are held to what the order's card lets a user enter: one order that
# the card would not take refuses the whole package, and nothing is stored.
given banprik typ=P muj_uct=1 firma="Stávající s.r.o." ucet=19-123457 bank=0100 castka=100 mena=CZK var_sym=1 kon_sym=0308
given table-file $TMP/chybne/banprik.DBF banprik
  id typ muj_uct firma ucet bank castka mena var_sym spe_sym kon_sym
  1 P 1 "Alfa s.r.o." 19-123457 0100 1000 CZK 26100001 "" 0308
  2 P 1 "Beta s.r.o." 19-123457 0100 -500 CZK 26100002 "" 0308
  3 P 9 "Gama s.r.o." 19-123457 0100 500 CZK 26100003 "" 0308
  4 P 1 "Delta s.r.o." 19-123457 0100 500 XYZ 26100004 "" 0308
  5 P 1 "Epsilon s.r.o." 19-123457 0100 500 CZK "26/10" 12A ""
  6 P 1 "Zeta s.r.o." 19-123457 0100 500 CZK 26100006 "" 9999
open BanPrik
press "Přihrání ze souboru"
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nZáznam 2: Částka musí ležet v rozmezí 0,00 až 999 999 999 999,99!\nZáznam 3: Bankovní účet nebyl nalezen v Seznamu bankovních účtů.\nZáznam 4: Měna nebyla nalezena v Kurzovním lístku!\nZáznam 5: Variabilní symbol smí obsahovat nejvýše 10 číslic! Specifický symbol smí obsahovat nejvýše 10 číslic!\nZáznam 6: Konstantní symbol nebyl nalezen v Číselníku konstantních symbolů!"
expect message "Import souborů nebyl úspěšný."
expect table banprik firma
  "Stávající s.r.o."

# A sound package lands beside the present orders.
given table-file $TMP/dobre/banprik.DBF banprik
  id typ muj_uct firma ucet bank castka mena var_sym spe_sym kon_sym
  1 P 1 "Alfa s.r.o." 19-123457 0100 1000 CZK 26100001 "" 0308
  2 P "" "Beta s.r.o." 19-123457 0100 0 EUR 26100002 77 ""
press "Přihrání ze souboru"
file $TMP/dobre
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table banprik firma castka mena
  "Stávající s.r.o." 100.00 CZK
  "Alfa s.r.o." 1000.00 CZK
  "Beta s.r.o." 0.00 EUR
