# A Pelmar company's settings come over into the company settings, converted where the two products name a choice
# differently, and the settings dialogs show them. A setting that the predecessor does not know keeps its value.
include pelmar-company.steps
setting cVrkEmail info@stara.example.cz
setting nVrkZpusobOte 1
setting lVrkAutoSchvaleno 0
setting cVrkObdEDZ 03
setting nVrkSazDph3 10
setting lVrkZaokrDph 1
setting nVrkTypPataFak 3
setting cVrkDLZah2_1 "Starý řádek"
setting cVrkDLZah1_2 "Sada dvě"

# Two companies in one installation; the second is taken. Its bank details for foreign invoices come from the first
# record of the second configuration table, whichever company is taken.
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Status Rok Obdobi
  "Jiná firma s.r.o." 923 STATUS 2025 01
  "Vrba Lhota s.r.o." 923 STATUS 2025 07
change predecessor-file $TMP/PEL/CONFIG.DBF Firma="Vrba Lhota s.r.o."
  Kontakt Ico Platce ObchRej FyzOsoba IdenOsob Ulice Misto Psc Telefon Telefax Internet Banka Ucet FirIban FirBic dphleas TypOrg
  "pobočka Mělník" 25063677 CZ25063677 "C 1234 vedená u MS v Praze" ne ne "Lipová 7" Mělník 27601 "315 622 111" "315 622 112" www.vrba.example.cz "Komerční banka" 123456789/0100 CZ6501000000000123456789 KOMBCZPP 2 ro
change predecessor-file $TMP/PEL/CONFIG.DBF Firma="Vrba Lhota s.r.o."
  ZakForUhr ZakDruDod Uzaverka AutoBanka AutoPoklad AutoZap AutoPoh AutoZav AutoSkl AutoOdna Mutace OdpDleFak PlatceDph KoefEuro TiskEuro
  "Převodní příkaz" 0008 31.12.2024 ano ne ano ano ne ano ne a ano ano 25 ne
change predecessor-file $TMP/PEL/CONFIG.DBF Firma="Vrba Lhota s.r.o."
  TiskFakt TypTextFak TypTextZal Hlava TiskKdo FakZah1 FakZah2 FakZah1_4 FakZah2_4 FakSpo1 UpoZah1 UpoSpo1 TiskDodl TiskIvy
  0 " 4" x ano ne "Fakturujeme Vám" "za dodané zboží" "Sada čtyři" "druhý řádek" "Děkujeme." Upomínka "Zaplaťte prosím." 3 ano
change predecessor-file $TMP/PEL/CONFIG.DBF Firma="Vrba Lhota s.r.o."
  nZaokrDp SazDph1 SazDph2 TypDanZal koefzaloh ZaokRozdil ZaznamPoc Rabat KatDny KatOd1 KatDo1 KatOd2 KatDo2 PrumCen TypOdpisu NulujUct PrihrDatum PrihrIco PrihrMont PrihrMat PrihrPerz ZaokFaV ZaokZaV ZaokPoV splatdnu
  2 12 21 s 70 ano 2 3 90 0 10000 10000 50000 ano m ne ano 0 2 5 0 3 1 2 21
change predecessor-file $TMP/PEL/CONFIG.DBF Firma="Vrba Lhota s.r.o."
  Utajeni ZmenaPol ZmenaFak TiskKont TiskPozn TiskNenu TiskFvy BankUct DodZah1 DodZah2 DodSpo1 DicZastup
  ano ne ano ano ano ano ano B "Dodací list" "" "Převzal:" CZ7001011234
given predecessor-file $TMP/PEL/B_CONFIG.DBF B_CONFIG
  ZemePuvodu BankUct TypTextFak TypTextZal FakZah1 FakSpo1
  "Česká republika" E 2 "" Invoice "Thank you."
  Slovensko S 3 3 Faktúra "Ďakujeme."
# The tax office, and the company's place and contacts for tax returns, are kept in a table of the data folder.
given predecessor-file $TMP/PEL/DATA/FURAD.DBF Furad
  FuUlice FuMisto FuPsc FuSpravce DphUstav DphVar poobec popsc pookres postat potel pofax FuZastNar
  "Ke Stadionu 1" Mělník 27601 "Ing. Malá" 12345-77628031/0710 25063677 Kralupy 27801 Mělník CZ "315 000 000" "" 12.5.1970

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.23"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.23 ?" Ano
row 2
press OK
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting nVrkZdrojUzivatel 2

# The company: a contributory organisation, with no e-mail, at the place that the tax office's table gives.
open cfg_fir
expect "Název" "Vrba Lhota s.r.o."
expect "IČO" 25063677
expect "DIČ (pro DPH)" CZ25063677
expect "Typ organizace" "Příspěvkové organizace, ÚSC"
expect "Fyzická osoba" ne
page "Spojení"
expect "e-mail" ""
expect "Telefon" "315 000 000"
expect "PSČ" "278 01"
screenshot predecessor-settings-firm
page "Fin.úřad"
screenshot predecessor-settings-tax-office
press Storno
expect setting cVrkFirma2 "pobočka Mělník"
expect setting cVrkObchRej "C 1234 vedená u MS v Praze"
expect setting cVrkAdresa "Lipová 7"
expect setting cVrkMisto Kralupy
expect setting cVrkOkres Mělník
expect setting cVrkTelefax ""
expect setting cVrkIban CZ6501000000000123456789
expect setting cVrkBic KOMBCZPP
expect setting cVrkFuDanZast CZ7001011234
expect setting nVrkTypOrg 2
expect setting cVrkFuUlice "Ke Stadionu 1"
expect setting cVrkFuSpravce "Ing. Malá"
expect setting cVrkDphUstav 12345-77628031/0710
expect setting dVrkFuZastNar 12.5.1970
expect setting cVrkFuCisloFu ""


# Accounting: the year and period of the predecessor for every register, the ledger opened by balances, and posting
# switched on where the predecessor had it, set-offs with the bank and every stock document with the stock.
open cfg_uct
expect "Zpracovávaný rok" 2025
expect "Banka" "07 Červenec"
expect "Pokladna" "07 Červenec"
expect lVrkAutoBanka ano
expect lVrkAutoZapoc ano
expect lVrkAutoPoklad ne
page "Účetní kniha"
expect "zadáním počátečních stavů" ano
expect "Datum poslední roční závěrky" 31.12.2024
screenshot predecessor-settings-accounting
press Storno
expect setting cVrkObdMzdy 07
expect setting cVrkObdEDZ 03
expect setting lVrkAutoMaj 1
expect setting lVrkAutoPoh 1
expect setting lVrkAutoZav 0
expect setting lVrkAutoSklPri 1
expect setting lVrkAutoSklVyd 1
expect setting lVrkAutoSklPre 1
expect setting lVrkAutoOdna 0
expect setting lVrkAutoSchvaleno 1
expect setting cVrkZakForUhr "Převodní příkaz"
expect setting cVrkZakKonSym 0008

# Rates, VAT rounding of bases too, advances at the basic rate, English reports, the due period.
open cfg_zak
expect "1. snížená sazba DPH" "12,0"
expect "Zálohový koeficient dle §76, odst. 6" 70
page "Parametry"
expect "Základní doba splatnosti faktur" 21
page "Jazyk"
expect "anglicky" ano
press Storno
expect setting nVrkSazDph2 21
expect setting nVrkSazDph3 10
expect setting nVrkZaokrDph 2
expect setting lVrkZaokrZakl 1
expect setting lVrkZaokrZahr 0
expect setting lVrkZaokrDph 1
expect setting nVrkDaNZalDPH 2
expect setting lVrkZaokrRozdil 1
expect setting nVrkZaznamPoc 2
expect setting nVrkRabat 3
expect setting nVrkPrumRab 1
expect setting nVrkMutace 2
expect setting nVrkEuro 25
expect setting lVrkEuroPrepo 0
expect setting lVrkEuroPrepo_z 0

# Stock by average prices and issued by the invoice itself, so without batches.
open cfg_skl
expect "Průměrné ceny" ano
expect "Sledovat šarže, expirace nebo umístění na skladě" ne
expect "Utajení cen při výdeji" ano
expect "Při změně položky automaticky měnit cenu" ne
page "Tisk dodacího listu"
expect "Tisknout poznámky u položek" ano
expect "Tisknout na doklad vystavitele" ne
page "Texty"
screenshot predecessor-settings-delivery-texts
press Storno
expect setting lVrkZmenaFakPol 1
expect setting lVrkOdpDleFak 1
expect setting lVrkOdpDleVyk 1
expect setting nVrkOdpisDleExp 1
expect setting nVrkTypOdpisu 3

# Printing: the basic layout for a layout the predecessor left at zero, the header sets by their numbers, the same
# texts for invoices and advance invoices, and those of foreign invoices from the second table's first record.
open cfg_fak
page "Texty"
screenshot predecessor-settings-texts
press Storno
expect setting nVrkTiskFakt 2
expect setting nVrkTypTextFak 4
expect setting nVrkTypTextZal 0
expect setting nVrkTypPataFak 3
expect setting nVrkTypTextZah 2
expect setting nVrkTypTextZza 1
expect setting cVrkZemePuvodu "Česká republika"
expect setting cVrkZahBankUct E
expect setting lVrkFaTiskKdo 0
expect setting lVrkUpoHlava 1
expect setting lVrkHlava 1
expect setting lVrkTiskIvy 1
expect setting nVrkTiskDodl 3
expect setting lVrkTiskFvy 1
expect setting lVrkFaTiskKont 1
expect setting lVrkFaTiskPozn 1
expect setting lVrkFaTiskNenu 1
expect setting cVrkFaBankUct B
expect setting lVrkTiskPozn 1
expect setting lVrkTiskNenu 1
expect setting lVrkTiskKdo 0
expect setting cVrkBankUct B
# The delivery notes' first text set is the predecessor's, a blank line too; the others stay the company's.
expect setting cVrkDLZah1_1 "Dodací list"
expect setting cVrkDLZah2_1 ""
expect setting cVrkDLSpo1_1 "Převzal:"
expect setting cVrkDLZah1_2 "Sada dvě"
# The predecessor's sets are copied as they are, a blank one too.
expect table cistexty kod=FAKZAH typ text
  1 "Fakturujeme Vám\nza dodané zboží"
  2 ""
  3 ""
  4 "Sada čtyři\ndruhý řádek"
  5 ""
expect table cistexty kod=ZALZAH typ text
  1 "Fakturujeme Vám\nza dodané zboží"
  2 ""
  3 ""
  4 "Sada čtyři\ndruhý řádek"
  5 ""
expect table cistexty kod=FAKSPO typ=1 text
  "Děkujeme."
expect table cistexty kod=ZAHZAH typ=1 text
  Invoice
expect table cistexty kod=ZZASPO typ=1 text
  "Thank you."
expect table cistexty kod=UPOZAH text
  Upomínka
expect table cistexty kod=UPOSPO text
  "Zaplaťte prosím."

# Dealer categories: the predecessor's bounds under the program's own codes.
open cfg_poh
page "Dealerské kategorie"
expect nVrkKatDo1 "10 000,00"
screenshot predecessor-settings-dealers
press Storno
expect setting nVrkKatDny 90
expect setting cVrkKatDe1 DE1
expect setting cVrkKatDe2 DE2
expect setting cVrkKatDe6 DE6
expect setting nVrkKatOd2 10000
expect setting nVrkKatDo2 50000

# Packages received later: no unposting, the working date as theirs, existing partners kept, jobs and stock as chosen.
expect setting nVrkNulujUct 2
expect setting nVrkPrihrDatum 1
expect setting nVrkPrihrIco 1
expect setting nVrkPrihrZak 2
expect setting nVrkPrihrSkl 5
expect setting nVrkPrihrPerz 1
expect setting nVrkZaokrFakVyd 3
expect setting nVrkZaokrZahVyd 1
expect setting nVrkZaokrPokVyd 2
expect setting nVrkSplatDnu 21
