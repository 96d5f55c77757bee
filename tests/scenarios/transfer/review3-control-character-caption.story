# A package whose payee's name holds an escape is refused naming the field by its caption, as a number too large for
# its field is named, not by the file's own field name.
given table-file $TMP/balik/banprik.DBF banprik
  id typ muj_uct firma ucet bank castka mena var_sym spe_sym kon_sym
  1 P 1 "ALFAMARK" 19-123457 0100 100 CZK 26100001 "" 0308
spoil file $TMP/balik/banprik.DBF at 659 1B
open BanPrik
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
screenshot review3-transfer-control-character-caption
expect message banprik.DBF "záznamu 1" "řídicí znak" "„Ve prospěch“"
expect message "Import souborů nebyl úspěšný."
expect table banprik firma
