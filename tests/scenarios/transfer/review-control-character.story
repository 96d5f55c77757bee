# A package whose payee's name holds a control character (an escape) is refused as one holding a NUL is, naming the
# file, the record and the field, and nothing of it is stored.
given table-file $TMP/balik/banprik.DBF banprik
  id typ muj_uct firma ucet bank castka mena var_sym spe_sym kon_sym
  1 P 1 "ALFAMARK" 19-123457 0100 100 CZK 26100001 "" 0308
spoil file $TMP/balik/banprik.DBF at 659 1B
open BanPrik
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
screenshot transfer-control-character
expect message banprik.DBF "záznamu 1" "řídicí znak"
expect message "Import souborů nebyl úspěšný."
expect table banprik firma
