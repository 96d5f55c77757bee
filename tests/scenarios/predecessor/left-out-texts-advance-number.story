# An invoice of the older layout deducts a tax advance that it does not name: the predecessor's table of advances
# names the invoice as the one that drew it. Where the advance's own number is not a text of the code page that its
# table is marked with, the advance is left out and named with why; the invoice still deducts what it kept, and the
# list says that it deducts an advance that was not taken, as for any advance left out. The advances' table is marked as one of code page 1250, and
# the advance's number holds a byte that 1250 lacks (0x81).
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik ZaloKc ZaloZak22 ZaloDan22 DokladDz
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1 0 0 0 ""
  25100002 FV1 30.11.2025 30.11.2025 30.11.2025 45274649 "Beta a.s." 25100002 "Prodej hranolů" Z001 1210 0 "" "" 2000 420 1000 210 0 D1 0 1210 1000 210 ""
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc Ex
  DZ1 FV1 01.11.2025 P 45274649 "Beta a.s." 2511 1000 210 1210 01.11.2025 15.11.2025 25100002 1210 DZ
# The mark of code page 1250, and the byte in place of the X.
spoil file $TMP/PEL/DATA/DZ1.DBF at 29 C8
spoil file $TMP/PEL/DATA/DZ1.DBF at 1066 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence daňových záloh, doklad (záznam 1): Dz1, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá." "Evidence vydaných faktur, doklad 25100002: odečítá daňovou zálohu" "která nebyla převzata; odpočet je převzat bez ní."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table danzal doklad
expect table poh1dz dokladfa dokladdz id_danzal kc
  25100002 "" 0 1210.00
expect table poh1 doklad=25100002 zalohakcs zaloha22 zaldan22
  1210.00 1000.00 210.00
