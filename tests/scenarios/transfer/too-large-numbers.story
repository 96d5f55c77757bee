# A package whose number does not fit its field is refused whole, naming the record and the field, beside the records
# refused for another reason; nothing of it is stored.
given banprik typ=P muj_uct=1 firma="Stávající s.r.o." ucet=19-123457 bank=0100 castka=100 mena=CZK var_sym=1 kon_sym=0308
given table-file $TMP/velke/banprik.DBF banprik
  id typ muj_uct firma ucet bank castka mena var_sym spe_sym kon_sym
  1 P 1 "Alfa s.r.o." 19-123457 0100 9999999999999.99 CZK 26100001 "" 0308
  2 P 1 "Beta s.r.o." 19-123457 0100 10000000000000 CZK 26100002 "" 0308
  3 P 1 "Gama s.r.o." 19-123457 0100 -9999999999999.99 CZK 26100003 "" 0308
open BanPrik
press "Přihrání ze souboru"
file $TMP/velke
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nZáznam 2: Číslo 10 000 000 000 000,00 se do údaje „Částka“ nevejde."
expect message "Import souborů nebyl úspěšný."
expect table banprik firma
  "Stávající s.r.o."
