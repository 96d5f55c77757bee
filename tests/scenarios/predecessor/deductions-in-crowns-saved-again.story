# An invoice of the current layout that deducted a tax advance in the predecessor comes over with a drawing in crowns
# that is whole: the advance's currency and rate, the amount deducted in the invoice's currency and the breakdown in
# it, as the books give them to a drawing in crowns. The invoice can then be corrected and saved again as it is.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak0 ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc Ex
  DZP1 FV1 01.11.2025 P 27082440 "Gama s.r.o." 2501 0 500 105 605 02.11.2025 15.11.2025 25100005 605 DZ
  DZV2 FP 01.11.2025 V 27082440 "Gama s.r.o." 2602 0 500 105 605 03.11.2025 15.11.2025 2510012 605 DZ
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 with ForUhr:C20
  Doklad Druh Datum Vystavena Uskut Splatnost ForUhr Icoodb Nazodb Variabil Predmet Zakazka Mena Kurz Castka Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik ZaloKc ZaloZak22 ZaloDan22 DokladDz
  25100005 FV1 30.11.2025 30.11.2025 30.11.2025 14.12.2025 "Příkazem" 27082440 "Gama s.r.o." 25100005 "Prodej prken" "" CZK 1 605 605 0 1000 210 500 105 0 "" 0 605 500 105 DZP1
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Mena Kurz Castka Kcs ZaplKcs Zaklad0 Zaklad23 Dan23 CelkZak0 CelkZak22 CelkDan22 ZaloKc ZaloZak0 ZaloZak5 ZaloZak22 ZaloDan5 ZaloDan22 DokladDz Denik
  2510012 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510012 "Šrouby" CZK 1 605 605 0 0 1000 210 0 500 105 605 0 0 500 0 105 DZV2 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# Each drawing is in crowns at the rate 1: the advance's amount and the amount deducted from the invoice are its
# total, and each figure in the invoice's currency is the one in crowns.
expect table poh1dz dokladfa dokladdz mena kurz castka fcastka zakladosvc zaklad0c zaklad1c zaklad2 zaklad2c dan1c dan2 dan2c kc
  25100005 DZP1 CZK 1 605.00 605.00 0.00 0.00 0.00 500.00 500.00 0.00 105.00 105.00 605.00
expect table zav1dz dokladfa dokladdz mena kurz castka fcastka zakladosvc zaklad0c zaklad1c zaklad2 zaklad2c dan1c dan2 dan2c kc
  2510012 DZV2 CZK 1 605.00 605.00 0.00 0.00 0.00 500.00 500.00 0.00 105.00 105.00 605.00

# The issued invoice is corrected and saved again without a word about its advances, and keeps its deduction.
open Poh1
find 25100005
press "Oprava faktury"
page "Faktura"
type "Předmět" "Prodej prken a latí"
press "Uložení zápisu"
# The predecessor's document kinds give no accounts to post by, which the save of the posting says; it saves.
expect message "V zaúčtování dokladu 25100005 chybí účet. Doplňte jej."
expect table poh1 doklad=25100005 predmet kcs zalohakcs
  "Prodej prken a latí" 605.00 605.00
expect table poh1dz dokladfa dokladdz kc fcastka
  25100005 DZP1 605.00 605.00
