# An invoice paid by half in cash and by half through the bank, whose bank entry is left out. The predecessor keeps one
# payment of the invoice, naming the bank entry; undoing it must keep the half that the cash document, taken, paid.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 27.11.2025 2 1000 210 1000 210 0 "" 1
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 605 0 1605
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Zaklad0 Ex Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 605 0 0 0 "" 1 25100001 "Úhrada faktury" 3
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 605 500 10105
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Ico Organ Kcs Mena Kurz Castka Pcastka Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 27082440 "Gama s.r.o." 500 CZK 1 500 500 1 2510001 "Platba dodavateli" 5
  2 BP 20251145 P "" 45274649 "Beta a.s." 605 CZK 1 605 605 2 25100001 "Úhrada faktury 25100001" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review2-left-out-named-payer-of-two
expect message "Bankovní výpisy, doklad 2: Datum 20251145 není datum." "Evidence vydaných faktur, doklad 25100001: platil jej doklad 2, který nebyl převzat; jeho platba 605,00 byla zrušena."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad kcs zaplkcs
  25100001 1210.00 605.00
expect table poklad doklad sparovano spardoklad
  POK250001 ano 25100001
