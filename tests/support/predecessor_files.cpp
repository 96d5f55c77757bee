/*
 * Writes the predecessor's DBF tables as material for tests. Field descriptions in `layouts`, cut
 * to one version, give each table's structure; texts become typed values and pass through
 * DbfWriter, and cells that hold no valid date are patched into the saved file. Single tables,
 * settings and changes to existing files build on this directly. writePredecessorCompany()
 * generates a whole company instead, whose partners, invoices, journal and account turnovers are
 * computed by matching rules in separate functions, so a change to one must be followed in the
 * others.
 */
#include "support/predecessor_files.h"

#include "base/error.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kolt {

namespace {

/// A table's fields as the predecessor's layout has them: "Doklad:C10 Kcs:N18.2 Datum:D Sloz:L Poznamka:M". A field
/// marked "@904" came with 9.4, one marked "@902-911" was known from 9.2 to 9.11 only.
struct Layout {
    // Compared without regard to letter case, so the mixed spelling in `layouts` does not matter
    // to callers.
    const char* table;
    const char* fields;
    /// The five sets of an invoice's header and footer lines follow, as from 9.4.
    bool textSets = false;
};

// clang-format off
const Layout layouts[] = {
    {"CONFIG", "Firma:C50 Kontakt:C50 ver_data:C10@908 Status:C20 Rok:C4 Obdobi:C2 Uzaverka:D@904 TypOrg:C4 "
               "FyzOsoba:L Mutace:C1 TypOdpisu:C2 Ico:C10 Platce:C14 ObchRej:C60@904 IdenOsob:L@911 "
               "DicZastup:C14@911 Ulice:C40 Misto:C40 Psc:C6 Telefon:C20 Telefax:C20 Internet:C40 Logobmp:C40 "
               "Banka:C40 Ucet:C30 FirIban:C34@911 FirBic:C11@911 dphleas:N1.0@917 "
               "FuUlice:C40@902-902 FuMisto:C40@902-902 FuPsc:C6@902-902 FuTelefon:C20@902-902 FuFax:C20@902-902 "
               "FuSpravce:C40@902-902 FuObchJm:C40@902-902 FuDodatek:C40@902-902 FuZastup:C40@902-902 "
               "FuPostav:C30@902-902 FuUcetni:C30@902-902 FuUceTel:C20@902-902 DphUstav:C30@902-902 "
               "DphVar:C10@902-902 DphKon:C4@902-902 DprUstav:C30@902-902 DprVar:C10@902-902 DprKon:C4@902-902 "
               "DsiUstav:C30@902-902 DsiVar:C10@902-902 DsiKon:C4@902-902 DneUstav:C30@902-902 "
               "DneVar:C10@902-902 DneKon:C4@902-902 "
               "PlatceDph:L PrepoFak:L Utajeni:L ZmenaPol:L ZmenaFak:L OdpDleFak:L KoefEuro:N10.4@911 "
               "TiskEuro:L@911 AutoBanka:L AutoPoklad:L AutoZapoc:L@917 AutoZap:L AutoPoh:L AutoZav:L "
               "AutoOstPoh:L AutoOstZav:L AutoSkl:L AutoVykon:L AutoMzdy:L AutoOdna:L@911 ZakForUhr:C20 "
               "ZakDruDod:C4 SazDph1:N5.1 SazDph2:N5.1 ZaokrDph:L@902-911 ZaokEuro:L@911-911 nZaokrDp:N1.0@912 "
               "splatdnu:N3.0@912 TiskFakt:N1.0@904 TypTextFak:C2@904 TypTextZal:C2@904 Hlava:L TiskKdo:L "
               "TiskFvy:L@904 TiskKont:L@904 TiskPozn:L TiskNenu:L BankUct:C3 "
               "UpoZah1:C60@904 UpoZah2:C60@904 UpoZah3:C60@904 UpoSpo1:C60@904 UpoSpo2:C60@904 UpoSpo3:C60@904 "
               "UpoSpo4:C60@904 UpoSpo5:C60@904 TiskDodl:N1.0 TiskIvy:L DodZah1:C60@904 DodZah2:C60@904 "
               "DodZah3:C60@904 DodSpo1:C60@904 DodSpo2:C60@904 DodSpo3:C60@904 DodSpo4:C60@904 DodSpo5:C60@904 "
               "TypDanZal:C1@911 koefzaloh:N3.0@911 ZaokRozdil:L@911 ZaznamPoc:N1.0 Rabat:N1.0 KatDny:N3.0 "
               "KatOd1:N12.2 KatDo1:N12.2 KatOd2:N12.2 KatDo2:N12.2 KatOd3:N12.2 KatDo3:N12.2 KatOd4:N12.2 "
               "KatDo4:N12.2 KatOd5:N12.2 KatDo5:N12.2 KatOd6:N12.2 KatDo6:N12.2 PrumCen:L NulujUct:L@904 "
               "PrihrDatum:L@904 PrihrIco:N1.0@904 PrihrMont:N1.0@904 PrihrMat:N1.0@904 PrihrPerz:N1.0@904 "
               "ZaokFaV:N1.0@907 ZaokZaV:N1.0@907 ZaokPoV:N1.0@907", true},
    {"B_CONFIG", "ZemePuvodu:C30 BankUct:C3 TypTextFak:C2 TypTextZal:C2", true},
    {"STATUS", "Cesta:C60"},
    {"Furad", "FuUlice:C40 FuMisto:C40 FuPsc:C6 FuTelefon:C20 FuFax:C20 FuSpravce:C40 FuCislo:C4 FuPoJm1:C40 "
              "FuPoJm2:C40 FuPoJm3:C40 FuFoPrij:C30 FuFoJm:C20 FuFoTitul:C10 FuZastPrij:C30 FuZastJm:C20 "
              "FuZastNar:D FuPoFoAdr:C60 FuPostav:C30 FuUcetni:C30 FuUceTel:C20 SuHlCin1:C40 SuOkec1:C6 "
              "SuHlCin2:C40 SuOkec2:C6 DphUstav:C30 DphVar:C10 DphKon:C4 dphiban:C34 DprUstav:C30 DprVar:C10 "
              "DprKon:C4 dpriban:C34 DsiUstav:C30 DsiVar:C10 DsiKon:C4 dsiiban:C34 DneUstav:C30 DneVar:C10 "
              "DneKon:C4 dneiban:C34 poobec:C40 popsc:C6 pookres:C30 postat:C20 potel:C20 pofax:C20 poulice:C40 "
              "pocislo:C10 poEmail:C50"},
    {"Ico", "Klic:C10 Nazev:C60 Kontakt:C60 Dan:C14 Ulice:C40 Misto:C40 Psc:C6 Telefon:C20 Skonto:C5 "
            "Skontopr:N6.1 prijemce1:C40 Ucet:C30 Banka:C4"},
    {"Psc", "Klic:C40 Psc:C6"},
    {"Stredisk", "Klic:C5 Nazev:C40 Skupina:C3"},
    {"DruDod", "Klic:C4 Nazev:C40"},
    {"ForUhr", "Klic:C20 Nazev:C40"},
    {"Slevy", "Klic:C3 Nazev:C40 Proc:N6.2"},
    {"CenSkup", "Klic:C1 Nazev:C40 ZpetDan:L ZamezSlevy:L Used:L"},
    {"Sklady", "Klic:C3 Nazev:C40"},
    {"Sklady2", "Klic:C3 Nazev:C40"},
    {"Sazeb", "Klic:C12 Nazev:C100 Dan:C2 Clo:N6.2 Dmj:C3 Koef:N14.4"},
    {"ZdrPoj", "Klic:C3 Nazev:C40 Nazev1:C40 adr1:C40 adr2:C40 Psc:C6 Telefon:C20 zpUstav:C30 zpVar:C10 "
               "zpKon:C4 zpIban:C34 zpBic:C11 Ustav:C30 Spec:C10"},
    {"ciszemi", "Stat:C40 Kod2:C2 Eu:L Telefon:C10"},
    {"Doklady", "Klic:C3 Skupina:C2 Nazev:C40 Zaverka1:N2.0 DoDane:C1 DoDane8:C1 Md:C6 D:C6 DanMd:C6 DanD:C6"},
    {"Osnova", "Klic:C6 Nazev:C60"},
    {"Uct1", "Klic:C6 MdPoc:N18.2 DPoc:N18.2 MdRok:N18.2 DRok:N18.2 MdObd:N18.2 DObd:N18.2"},
    {"Uct2", "Datum:D Druh:C3 Doklad:C10 Md:C6 D:C6 Kcs:N18.2 DanKcs:N18.2 Sloz:L Firma:C60 Obsah:C60 pv:C1"},
    {"Uct6", "Ucet:C6 Stred:C5 Nazev:C40 MDpoc:N18.2 Dpoc:N18.2 Kcs:N18.2 KcsD:N18.2 Zustatek:N18.2"},
    {"Uct7", "Datum:D Doklad:C10 Ucet:C6 Stred:C5 Obsah:C60 Kcs:N18.2 KcsD:N18.2"},
    {"Uct5", "Doklad:C10 Druh:C3 Datum:D Pv:C1 Kdo:C60 Obsah:C40 Kcs:N18.2 Zaklad0:N18.2 Zaklad23:N18.2 "
             "Dan23:N18.2 Denik:N8.0"},
    {"Uct4", "SlevPr:N1.0 Pausal:N1.0 Pausal9:N1.0 OdcTxt1:C60 OdcTxt2:C60 OdcTxt3:C60 OdcTxt4:C60 OdcTxt5:C60 "
             "OdcTxt6:C60"},
    {"KurzRozd", "KuVysZisDr:C3 KuVysZisMd:C6 KuVysZisD:C6 KuVysZtrDr:C3 KuVysZtrMd:C6 KuVysZtrD:C6 KuPriZisDr:C3 "
                 "KuPriZisMd:C6 KuPriZisD:C6 KuPriZtrDr:C3 KuPriZtrMd:C6 KuPriZtrD:C6 RoPokZisDr:C3 RoPokZisMd:C6 "
                 "RoPokZisD:C6 RoPokZtrDr:C3 RoPokZtrMd:C6 RoPokZtrD:C6 RoZavPasDr:C3 RoZavPasMd:C6 RoZavPasD:C6 "
                 "RoZavAktDr:C3 RoZavAktMd:C6 RoZavAktD:C6 RoZavRezDr:C3 RoZavRezMd:C6 RoZavRezD:C6 RoPohPasDr:C3 "
                 "RoPohPasMd:C6 RoPohPasD:C6 RoPohAktDr:C3 RoPohAktMd:C6 RoPohAktD:C6 RoPohRezDr:C3 RoPohRezMd:C6 "
                 "RoPohRezD:C6 RoBanZisDr:C3 RoBanZisMd:C6 RoBanZisD:C6 RoBanZtrDr:C3 RoBanZtrMd:C6 RoBanZtrD:C6"},
    {"Kurzy", "Klic:C3 Nazev:C40 Mnozstvi:N6.0 Devizy:N10.4 Vnakup:N10.4 Vprodej:N10.4 PocStav:N18.2 Prijem:N18.2 "
              "Vydej:N18.2 Stav:N18.2 PocStavKc:N18.2 PrijemKc:N18.2 VydejKc:N18.2 StavKc:N18.2 RocZuctKc:N18.2"},
    {"Mont1", "Zakazka:C10 Popis:C60 IcoZak:C10 Jmeno:C40 Datum:D Splneno:D Material:N18.2 Material22:N18.2 "
              "Vykon:N18.2 ExtFakt:N18.2 ExtNak:N18.2"},
    {"Kalk1", "Popis:C60 Mat1:C15 MatNaz1:C40 MatPoc1:N12.3 MatKcs1:N18.2 Vyk1:C15 VykNaz1:C40 VykPoc1:N12.3 "
              "VykKcs1:N18.2 Prirazka:N6.2"},
    {"Poh1", "Doklad:C10 Druh:C3 Datum:D Vystavena:D Uskut:D Splatnost:D Icoodb:C10 Nazodb:C60 Variabil:C10 "
             "Predmet:C60 Zakazka:C10 Sklad:C3 Kcs:N18.2 ZaplKcs:N18.2 Mena:C3 Kurz:N10.4 Castka:N18.2 "
             "ZaplCastka:N18.2 Zbyva:N18.2 ZbyvaC:N18.2 Zaplaceno:D ZaplDok:C10 ZaplZpusob:C10 "
             "Zaklad0:N18.2 Zaklad5:N18.2 Dan5:N18.2 Zaklad23:N18.2 Dan23:N18.2 ZaloZak0:N18.2 ZaloZak5:N18.2 "
             "ZaloZak22:N18.2 ZaloDan5:N18.2 ZaloDan22:N18.2 ZaloKc:N18.2 DokladDz:C10 CelkZak0:N18.2 "
             "CelkZak5:N18.2 CelkZak22:N18.2 "
             "CelkDan5:N18.2 CelkDan22:N18.2 DruDod:C4 Sleva:N18.2 Slevapr:N6.2 objednavka:C20 cisobjed:C20 "
             "Ex:C2 dobropis:L dobrdat:D Denik:N8.0"},
    {"Faktur", "Doklad:C10 Nazev:C60 Text:C60 Pocet:N12.3 Cena:N18.2 Kcs:N18.2 Dan:N5.1"},
    {"Poh1_z", "Doklad:C10 Druh:C3 Datum:D Vystavena:D Uskut:D Splatnost:D Icoodb:C10 Nazodb:C60 KonPrij:C60 "
               "Variabil:C10 DruDod:C4 Predmet:C60 Zakazka:C10 Sklad:C3 Mena:C3 Kurz:N10.4 Castka:N18.2 Kcs:N18.2 "
               "ZakladCast:N18.2 ZakladKcs:N18.2 ZalohaCast:N18.2 ZalohaKcs:N18.2 Zaokrouh:N18.2 ZaplCastka:N18.2 "
               "ZaplKcs:N18.2 Zaplaceno:D ZaplDok:C10 Prirazka:N18.2 ex:C2 Denik:N8.0"},
    {"Faktu3", "Doklad:C10 Text:C60 Pocet:N12.3 Cena:N18.2 Kcs:N18.2 Dan:N5.1"},
    {"Faktur_z", "Doklad:C10 Text:C60 Pocet:N12.3 Castka:N18.2 Kcs:N18.2 Dan:N5.1"},
    {"Poh3", "Doklad:C10 Druh:C3 Datum:D Icoodb:C10 Nazodb:C60 Variabil:C10 Kcs:N18.2 ZaplKcs:N18.2 Mena:C3 "
             "Kurz:N10.4 Castka:N18.2 ZaplCastka:N18.2 Zaklad0:N18.2 Ex:C2 KonecnaFa:C10 Zrusena:L"},
    {"Poh3_z", "Doklad:C10 Druh:C3 Datum:D Icoodb:C10 Nazodb:C60 Variabil:C10 Mena:C3 Kurz:N10.4 Castka:N18.2 "
               "Kcs:N18.2 ZaplCastka:N18.2 ZaplKcs:N18.2 Zaplaceno:D ZaplDok:C10 Zaokrouh:N18.2 ex:C2 KonecnaFa:C10 "
               "Zrusena:L"},
    {"Faktu3_z", "Doklad:C10 Text:C60 Pocet:N12.3 Castka:N18.2 Kcs:N18.2 Dan:N5.1"},
    {"Zav1", "Doklad:C10 Druh:C3 Datum:D Dosla:D Uskut:D Uplat:D Icodod:C10 Nazdod:C60 Variabil:C10 Predmet:C60 "
             "Zakazka:C10 Kcs:N18.2 ZaplKcs:N18.2 Mena:C3 Kurz:N10.4 Castka:N18.2 ZaplCastka:N18.2 Zaplaceno:D "
             "ZaplDok:C10 Zaklad0:N18.2 Zaklad5:N18.2 Dan5:N18.2 Zaklad23:N18.2 Dan23:N18.2 CelkZak0:N18.2 "
             "CelkZak5:N18.2 CelkDan5:N18.2 CelkZak22:N18.2 CelkDan22:N18.2 ZaloKc:N18.2 ZaloZak0:N18.2 "
             "ZaloZak5:N18.2 ZaloZak22:N18.2 ZaloDan5:N18.2 ZaloDan22:N18.2 DokladDz:C10 Ex:C2 Poznamka:M "
             "Denik:N8.0"},
    {"Zav1_z", "Doklad:C10 Druh:C3 Datum:D Dosla:D Vystavena:D Uskut:D Icodod:C10 Nazdod:C60 Variabil:C10 Predmet:C30 "
               "Zakazka:C10 Mena:C3 Kurz:N10.4 Castka:N18.2 Kcs:N18.2 ZakladCast:N18.2 ZakladKcs:N18.2 "
               "ZalohaCast:N18.2 ZalohaKcs:N18.2 ZaplCastka:N18.2 ZaplKcs:N18.2 Zaplaceno:D ZaplDok:C10 Odna:L "
               "OdnaDokl:C10 Denik:N8.0"},
    {"Zav3", "Doklad:C10 Druh:C3 Datum:D Icodod:C10 Nazdod:C60 Variabil:C10 Kcs:N18.2 ZaplKcs:N18.2 Mena:C3 "
             "Kurz:N10.4 Castka:N18.2 ZaplCastka:N18.2 Zaplaceno:D ZaplDok:C10 Zaklad0:N18.2 Ex:C2 KonecnaFa:C10 "
             "Zrusena:L"},
    {"Zav3_z", "Doklad:C10 Druh:C3 Datum:D Icodod:C10 Nazdod:C60 Variabil:C10 Mena:C3 Kurz:N10.4 Castka:N18.2 "
               "Kcs:N18.2 ZaplCastka:N18.2 ZaplKcs:N18.2 Zaplaceno:D ZaplDok:C10 ex:C2 KonecnaFa:C10 Zrusena:L"},
    {"Zav2", "Doklad:C10 Druh:C3 Datum:D Kdo:C60 Predmet:C60 Kcs:N18.2 ZaplKcs:N18.2 DruDod:C4 Denik:N8.0"},
    {"Poh2", "Doklad:C10 Druh:C3 Datum:D Ico:C10 Kdo:C60 Predmet:C60 Kcs:N18.2 ZaplKcs:N18.2 Zaplaceno:D "
             "ZaplDok:C10 DruDod:C4 Denik:N8.0"},
    {"Jcd", "Doklad:C10 Druh:C3 Datum:D Dosla:D Uskut:D Uplat:D Icodod:C10 Nazdod:C60 Icocel:C10 Nazcel:C60 "
            "Variabil:C10 Kcs:N18.2 ZaplKcs:N18.2 Zaplaceno:D ZaplDok:C10 Zaklad23:N18.2 Dan23:N18.2 Ex:C2 "
            "Denik:N8.0"},
    {"Poklad2", "Klic:C3 Nazev:C40 Mena:C3 PocStav:N18.2 Prijem:N18.2 Vydej:N18.2 Stav:N18.2"},
    {"Poklad", "Doklad:C10 Druh:C3 Datum:D Zaplaceno:D Pv:C1 Uct:C3 Kcs:N18.2 Zaklad0:N18.2 Zaklad23:N18.2 "
               "Dan23:N18.2 Ex:C2 Kniha:N1.0 Variabil:C10 Obsah:C60 Denik:N8.0"},
    {"Banka2", "Klic:C3 Nazev:C40 Ucet:C30 Mena:C3 PocStav:N18.2 Prijem:N18.2 Vydej:N18.2 Stav:N18.2 "
               "RocZuct:N18.2 PocStavZah:N18.2 PrijemZahr:N18.2 VydejZahr:N18.2 StavZahr:N18.2"},
    {"Banka", "Doklad:C10 Druh:C3 Datum:D Pv:C1 Uct:C3 Ico:C10 Organ:C40 Kcs:N18.2 Mena:C3 Kurz:N10.4 Castka:N18.2 "
              "Pcastka:N18.2 Kniha:N1.0 Variabil:C10 Obsah:C60 Denik:N8.0"},
    {"Banka_z", "Doklad:C10 Druh:C3 Datum:D Pv:C1 Uct:C3 Mena:C3 Kurz:N10.4 Castka:N18.2 Kcs:N18.2 Kniha:N6.0 "
                "Variabil:C10 Obsah:C60 Denik:N8.0"},
    {"Dz1", "Doklad:C10 Druh:C3 Datum:D PV:C1 IcoOdb:C10 NazOdb:C60 Predmet:C60 Variabil:C10 PuvEvid:C3 "
            "PuvDokl:C10 ZaloZak0:N18.2 ZaloZak5:N18.2 ZaloZak22:N18.2 ZaloDan5:N18.2 ZaloDan22:N18.2 ZaloKc:N18.2 "
            "ZaloDat:D Splatnost:D CerpDokl:C10 CerpKc:N18.2 Ex:C2 Dobropis:L DobrDat:D Denik:N8.0"},
    {"Odna", "Doklad:C10 Druh:C3 Datum:D Pv:C1 IcoOdb:C10 NazOdb:C60 Predmet:C40 PuvEvid:C3 PuvDokl:C10 "
             "DatNarok:D DatOdvod:D ZaloZak5:N18.2 ZaloZak22:N18.2 ZaloDan5:N18.2 ZaloDan22:N18.2 ZaloKc:N18.2 "
             "DenikDan:N8.0"},
    {"Poklad_z", "Doklad:C10 Druh:C3 Datum:D Zaplaceno:D Pv:C1 Mena:C3 Kurz:N10.4 Castka:N18.2 Kcs:N18.2 Ex:C2 "
                 "Kniha:N6.0 Variabil:C10 Obsah:C40 Denik:N8.0"},
    {"Zapoc1", "Doklad:C10 Druh:C3 Datum:D Pv:C1 Ico:C10 Organ:C40 Kcs:N18.2 Mena:C3 Kurz:N10.4 Castka:N18.2 "
               "Kniha:N6.0 Variabil:C10 Predmet:C40 Denik:N8.0"},
    {"Zapoc1_z", "Doklad:C10 Druh:C3 Datum:D Pv:C1 Ico:C10 Organ:C40 Kcs:N18.2 Mena:C3 Kurz:N10.4 Castka:N18.2 "
                 "Kniha:N6.0 Variabil:C10 Predmet:C40 Denik:N8.0"},
    {"ZapTr", "Klic:C2 Nazev:C40 Typ:N1.0"},
    {"ZapSku", "Klic:C6 Nazev:C40 Doba:N3.0"},
    {"Zap1", "Invent:C10 Nazev:C60 Skupina:C2 DatPor:D DatUved:D Porizov:N18.2 Poriz_uct:N18.2 Opravky:N18.2 "
             "UcOpravky:N18.2 Zhod1_kcs:N18.2 Zhod1_dat:D Zhod2_kcs:N18.2 Zhod2_dat:D Zhod3_kcs:N18.2 Zhod3_dat:D"},
    {"Mat1", "Material:C15 Nazev:C40 Sklad:C3 Mer_jed:C6 Skuzbo:C3 Prod_s:N18.2 Prod_bez:N18.2 Prirazka:N6.1 "
             "Pocet_inv:N12.3 Pocet_sk:N12.3 Cena_inv:N18.2"},
    {"Mat2", "Doklad:C10 Datum:D IcoDod:C10 NazDod:C60 Sklad:C3 Material:C15 Nazev:C40 Pocet:N12.3 Kcs:N18.2 "
             "Denik:N8.0"},
    {"Mat4", "Doklad:C10 Datum:D Sklad:C3 CilSklad:C3 Material:C15 Nazev:C40 Pocet:N12.3 Kcs:N18.2 Denik:N8.0"},
    {"Mat3", "Doklad:C10 Datum:D Zakazka:C10 IcoOdb:C10 NazOdb:C60 Prirazka:N6.2 Sklad:C3 Material:C15 "
             "Nazev:C40 Pocet:N12.3 Kcs:N18.2 ProdKcs:N18.2 Denik:N8.0"},
    {"Vyk1", "Klic:C15 Nazev:C40 Cena:N18.2 Neprecenov:L"},
    {"Objed", "Doklad:C10 Datum:D Icoodb:C10 Nazodb:C60 Material:C15 Nazev:C40 Pocet:N12.3 Pocet_vyd:N12.3"},
    {"Objed2", "Doklad:C10 Datum:D Icodod:C10 Nazdod:C60 Material:C15 Nazev:C40 Pocet:N12.3 Pocet_vyd:N12.3"},
    {"Vyk2", "Doklad:C10 Datum:D Zakazka:C10 Vykon:C15 Nazev:C40 Pocet:N12.3 Kcs:N18.2 Denik:N8.0"},
    {"Pri5", "Rok:C4 Nazev:C60"},
    {"Pri5e", "Radek:C6 Nazev:C60 Kcs:N18.2 e_t:M"},
    {"Vratky", "Doklad:C10 Datum:D VracDph:N18.2 SkuVraDph:N18.2"},
    {"Ces2", "Klic:C10 Nazev:C40 Plat_dan:C12 Regist:D PocStav:N8.0 Ujeto_slu:N8.0 Ujeto_sou:N8.0 Stav:N8.0"},
    {"Ces1", "Datum:D Jmeno:C40 Spz:C10 Misto:C40 Km:N8.0"},
    {"Posta1", "Datum:D Nazev:C60 Jmeno:C40 Vyrizeno:D"},
    {"Ukoly", "Datum:D Ukol:C100 Termin:D Splneno:D Jmeno:C40 Poznamka:M"},
    {"Posta2", "Datum:D Nazev:C50 Dobirka:N9.2 Vyplatne:N8.2"},
    {"Posta3", "Klic:C3 Nazev:C40"},
    {"Pps1", "Nazev:C40 Pocet:N5.0 Cena:N10.2 DatPor:D"},
    {"Mzd1", "Klic:C8 Jmeno:C40 Rod_cis:C11 Rozen:C30 Dat_nar:D Misto_nar:C30 Narod:C20 Stav:C10 Okres:C30 "
             "Stat_pr:C20 Cislo_op:C15 Ulice:C40 Misto:C40 Psc:C6 Telefon:C20 Vzdelani:C30 Zps:C1 Poc_deti:N2.0 "
             "Podil:N6.2 ZdrPoj:C3 Dobazamrok:N2.0 Dobazamdny:N3.0 Danprohl:C3 Dr_duchodu:C1 Datduch:D "
             "Dr_duchod1:C1 Datduch1:D Odbory:C3 PlatceZP:C1 Datnastvs:D Datukvs:D Odcit:C1 Nezcade:C1 "
             "Prurok:N10.2 Kod_vzd:C1@917 Texty:M"},
};
// clang-format on

DbfField fieldOf(const QString& description)
{
    // Takes a description without its version mark. "Kcs:N18.2" gives the name "Kcs", the kind
    // "N18.2" and the size "18.2", so a number 18 wide with 2 decimals. For a date, a flag or a
    // memo the size is empty and not used.
    const QString name = description.section(':', 0, 0);
    const QString kind = description.section(':', 1);
    const QString size = kind.mid(1);
    switch (kind.at(0).toLatin1()) {
    case 'C':
        return {name, Type::Text, size.toInt()};
    case 'N':
        return {name, Type::Number, size.section('.', 0, 0).toInt(), size.section('.', 1).toInt()};
    case 'D':
        return {name, Type::Date};
    case 'L':
        return {name, Type::Flag};
    // A memo is text with a width of 0, since its content lies outside the record.
    case 'M':
        return {name, Type::Text, 0};
    }
    // Reached by a letter that is none of C, N, D, L and M, in `layouts` or in the fields a test
    // adds.
    programmingError("a predecessor's field of an unknown kind");
}

// Gives the index of a field in the layout, or -1. The name asked for is first cut to the longest
// that a table can hold, so a test may use the full name of a field; letter case does not matter.
int positionOf(const DbfFields& fields, const QString& name)
{
    for (int position = 0; position < std::ssize(fields); ++position)
        if (fields[position].name.compare(name.left(DbfField::maxNameLength), Qt::CaseInsensitive) == 0)
            return position;
    return -1;
}

// Turns a test's text into a value of the field's type. An empty text is the empty value of that
// type; "15.11.2025" is a date, "ano" a true flag. A date or number that cannot be read throws, so
// that a slip in a test does not pass as an empty cell.
Value valueOf(const DbfField& field, const QString& text)
{
    if (text.isEmpty())
        return Value::empty(field.type);
    switch (field.type) {
    case Type::Flag:
        // Any other text is false, "ne" as well as a misspelt one; no error is thrown here.
        return Value(text == "ano");
    case Type::Date: {
        const QDate date = QDate::fromString(text, "d.M.yyyy");
        if (!date.isValid())
            throw Error("Datum " + text + " není datum.");
        return Value(Date(date));
    }
    case Type::Number:
        if (const auto number = Decimal::parse(text))
            return Value(*number);
        throw Error("Číslo " + text + " není číslo.");
    // fieldOf() makes no integer fields; they can come from the layout of a file that
    // changePredecessorTable() has read.
    case Type::Integer: {
        bool read = false;
        const int number = text.toInt(&read);
        if (!read)
            throw Error("Číslo " + text + " není celé číslo.");
        return Value(number);
    }
    default:
        return Value(text);
    }
}

/// Eight characters that are no date, as a damaged predecessor's table holds them.
bool isStoredDate(const DbfField& field, const QString& text)
{
    // "20251301" has eight characters and does not read as day, month and year, so it is written
    // as it stands. "1.1.2025" has eight too, but reads as a date and goes the usual way. A real
    // day in the stored form, "20251115", also counts as stored text. Wrong text of another length
    // is left to valueOf(), which throws.
    return field.type == Type::Date && text.size() == 8 && !QDate::fromString(text, "d.M.yyyy").isValid();
}

// The bytes that a field takes within a record, from which the place of a cell is added up. A memo
// takes 4 there, the reference to its text; a date takes 8, as year, month and day.
int storedSize(const DbfField& field)
{
    switch (field.type) {
    case Type::Text:
        return field.isMemo() ? 4 : field.width;
    case Type::Number:
        return field.width;
    case Type::Flag:
        return 1;
    default:
        return 8;
    }
}

/// A cell written as it stands, over what the writer put there.
struct StoredCell {
    int record; ///< from 0
    // The index in the layout, not a byte offset; overwrite() works out the offset.
    int position;
    QByteArray bytes;
};

// Patches cells in a file that the writer has saved already. `fields` must be the layout the file
// was written with, in the same order, as the offsets are added up from it.
void overwrite(const QString& path, const DbfFields& fields, const std::vector<StoredCell>& cells)
{
    if (cells.empty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw Error("Soubor " + path + " nelze přepsat.");
    QByteArray bytes = file.readAll();
    // A DBF header holds the position of the first record in bytes 8 and 9 and the size of a
    // record in bytes 10 and 11, the low byte first: 0xE1 0x02 is 225 + 512 = 737. Without the
    // cast to uchar, a byte above 127 could come out negative.
    const int first = static_cast<uchar>(bytes[8]) | static_cast<uchar>(bytes[9]) << 8;
    const int size = static_cast<uchar>(bytes[10]) | static_cast<uchar>(bytes[11]) << 8;
    for (const StoredCell& cell : cells) {
        // The 1 skips the deletion mark that opens each record. With the first record at 97 and a
        // size of 21, the fields of record 2 begin at 97 + 42 + 1 = 140.
        int offset = first + cell.record * size + 1;
        for (int position = 0; position < cell.position; ++position)
            offset += storedSize(fields[position]);
        // Takes out as many bytes as it puts in, so the file keeps its length and later cells
        // their places.
        bytes.replace(offset, cell.bytes.size(), cell.bytes);
    }
    // readAll() has left the position at the end, where the write would append a second copy.
    file.seek(0);
    file.write(bytes);
}

/// "FakZah1:C60@904 FakZah2:C60@904 ... FakSpo5_5:C60@904": three header lines and five footer lines of each set.
QString textSetFields()
{
    QStringList fields;
    // Gives 5 * 3 + 5 * 5 = 40 fields, the header lines of all sets before the footer lines. The
    // first set has no suffix: its first header line is FakZah1, that of the second set FakZah1_2.
    for (const auto& [lines, count] : {std::pair{"FakZah", 3}, std::pair{"FakSpo", 5}})
        for (int set = 1; set <= 5; ++set)
            for (int line = 1; line <= count; ++line)
                fields << QString("%1%2%3:C60@904")
                              .arg(lines)
                              .arg(line)
                              .arg(set == 1 ? QString() : QString("_%1").arg(set));
    return fields.join(' ');
}

/// Whether a field marked "@904" or "@902-911" belongs to the version's layout.
bool inVersion(const QString& marks, int version)
{
    // An unmarked field belongs to each version, and `everyVersion` takes the marked ones too,
    // whatever their range.
    if (marks.isEmpty() || version == everyVersion)
        return true;
    // Both ends belong to the range: "902-911" takes 902 and 911, "902-902" that one version.
    // "904" has no end and takes 904 and whatever follows.
    const int from = marks.section('-', 0, 0).toInt();
    const int to = marks.contains('-') ? marks.section('-', 1).toInt() : std::numeric_limits<int>::max();
    return from <= version && version <= to;
}

} // namespace

// Gives the fields of a table as one version had them, or nothing for an unknown table. recordOf()
// and TableWriter use the result without asking, so they must be given a name that stands in
// `layouts`.
std::optional<DbfFields> predecessorLayout(const QString& table, int version)
{
    for (const Layout& layout : layouts)
        if (table.compare(layout.table, Qt::CaseInsensitive) == 0) {
            QString described = layout.fields;
            // The text sets come after the table's own fields, so they do not shift the positions
            // of those.
            if (layout.textSets)
                described += ' ' + textSetFields();
            DbfFields fields;
            // The part after "@" decides whether the field is in, the part before it describes the
            // field: "dphleas:N1.0@917" is left out for version 911 and becomes "dphleas:N1.0" for
            // 917.
            for (const QString& description : described.split(' ', Qt::SkipEmptyParts))
                if (inVersion(description.section('@', 1), version))
                    fields.push_back(fieldOf(description.section('@', 0, 0)));
            return fields;
        }
    return std::nullopt;
}

namespace {

/// The predecessor keeps a table of rows beside each table of documents with rows: one without rows stands beside a
/// header table written alone, unless it is there already, as the take-over refuses a header table without it.
void writeRowTableBeside(const QString& path, const QString& table, int version, Date today)
{
    // The keys are in lower case because the lookup lowers the table's name. The row tables are no
    // keys themselves, so the call of writePredecessorTable() below, which comes back here, ends
    // at once.
    static const QHash<QString, QString> rowTables{
        {"poh1", "Faktur"}, {"poh3", "Faktu3"}, {"poh1_z", "Faktur_z"}, {"poh3_z", "Faktu3_z"}};
    const QString rows = rowTables.value(table.toLower());
    const QFileInfo header(path);
    // A row table that the test has written before its header table is kept.
    if (rows.isEmpty() || findFile(header.path(), rows + ".dbf"))
        return;
    // In the letter case of the header table's name, as the predecessor names its files.
    const QString base = header.completeBaseName();
    // "POH1" gives "FAKTUR", "poh1" gives "faktur" and "Poh1" gives "Faktur"; the suffix is taken
    // over from the header table as it is.
    const QString named = base == base.toUpper() ? rows.toUpper() : base == base.toLower() ? rows.toLower() : rows;
    const QString name = named + '.' + header.suffix();
    writePredecessorTable(header.dir().filePath(name), rows, {}, {}, version, today);
}

} // namespace

// Builds the layout, turns each line of texts into a record, saves the table and then patches in
// the cells that are no dates. Fields that `records` does not name stay empty. An unknown table or
// field throws before anything is written.
void writePredecessorTable(const QString& path, const QString& table, const PredecessorRecords& records,
                           const QStringList& without, int version, Date today, const QStringList& added)
{
    auto layout = predecessorLayout(table, version);
    if (!layout)
        throw Error("Tabulku " + table + " předchůdce neznám.");
    // Fields are taken out before others are added, so a test can change a field's kind by naming
    // it in both `without` and `added`; it then stands at the end of the record.
    std::erase_if(*layout, [&](const DbfField& field) { return without.contains(field.name, Qt::CaseInsensitive); });
    for (const QString& description : added)
        layout->push_back(fieldOf(description));
    // Holds the place in the layout for each column of `records`, so a test may name its fields in
    // whatever order it likes.
    std::vector<int> positions;
    for (const QString& name : records.fields) {
        positions.push_back(positionOf(*layout, name));
        if (positions.back() < 0)
            throw Error("Tabulka " + table + " předchůdce nemá pole " + name + ".");
    }
    DbfWriter writer(*layout, CodePage::Dos852);
    std::vector<StoredCell> stored;
    for (std::size_t number = 0; number < records.lines.size(); ++number) {
        QStringList line = records.lines[number];
        // A line that begins with "*" is a deleted record. The mark is taken off, so that the
        // texts after it line up with the named fields again.
        const bool deleted = line.value(0) == "*";
        if (deleted)
            line.removeFirst();
        Values values;
        // A record needs a value for each field of the layout, so it starts with empty ones of the
        // right types.
        for (const DbfField& field : *layout)
            values.push_back(Value::empty(field.type));
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const DbfField& field = (*layout)[positions[i]];
            // value() gives an empty text past the end of the line, so a short line leaves its
            // last fields empty.
            const QString text = line.value(static_cast<int>(i));
            // The writer gets an empty date for such a cell, and the text is kept aside until the
            // file exists.
            if (isStoredDate(field, text))
                stored.push_back({static_cast<int>(number), positions[i], text.toLatin1()});
            else
                values[positions[i]] = valueOf(field, text);
        }
        writer.append(values, deleted);
    }
    // Lets a test name a folder that does not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    writer.save(path, today);
    // Must follow save(), as it changes the bytes of the finished file.
    overwrite(path, *layout, stored);
    writeRowTableBeside(path, table, version, today);
}

namespace {

/// The record of the values of those fields that the version's layout of the table holds, less those named.
PredecessorRecords recordOf(const QString& table, int version, const QHash<QString, QString>& values,
                            const QStringList& without = {})
{
    // Starts with one empty line, so that front() below has something to fill.
    PredecessorRecords records{{}, {{}}};
    DbfFields layout = *predecessorLayout(table, version);
    std::erase_if(layout, [&](const DbfField& field) { return without.contains(field.name, Qt::CaseInsensitive); });
    // Values are picked by the layout, so one that the version does not know is dropped without an
    // error: "nZaokrDp", marked "@912", is passed over for version 911. A test can thus use the
    // same settings for several versions. Fields and texts are added in pairs and stay aligned.
    for (const DbfField& field : layout)
        for (auto value = values.begin(); value != values.end(); ++value)
            if (field.name.compare(value.key().left(DbfField::maxNameLength), Qt::CaseInsensitive) == 0) {
                records.fields << field.name;
                records.lines.front() << *value;
            }
    return records;
}

} // namespace

// Writes the tables that stand in the company's main folder and makes the folder DATA for the
// rest. The second configuration is written only when `settings.second` is given.
void writePredecessorSettings(const QString& folder, const PredecessorSettings& settings)
{
    const int version = settings.version;
    // What only Pelmar kept: its organisation, the language of its reports, its depreciation and the posting of its
    // invoices, stock and payroll; Lantra came to post its cash book in 9.17.
    QStringList pelmarAlone{"FyzOsoba",   "TypOrg",  "Mutace",  "TypOdpisu", "AutoMzdy", "AutoOstPoh",
                            "AutoOstZav", "AutoPoh", "AutoSkl", "AutoVykon", "AutoZav",  "AutoOdna"};
    if (version < 917)
        pelmarAlone << "AutoPoklad";
    const QStringList without = settings.lantra ? pelmarAlone : QStringList();
    // `without` goes to recordOf() as well as to the writing of the table: a value left in the
    // record for a field taken out of the layout would make writePredecessorTable() throw.
    PredecessorRecords config = recordOf("CONFIG", version, settings.config, without);
    // It is -1 when the settings name no company; the loop then adds no others, as they would have
    // no field for their names.
    const qsizetype nameAt =
        config.fields.indexOf(QRegularExpression("firma", QRegularExpression::CaseInsensitiveOption));
    // Numbering begins at 2, the first record being the company itself: with `otherCompanies` 2
    // come "Firma 2" and "Firma 3". Each is a copy of the first record with another name.
    for (int other = 2; other <= settings.otherCompanies + 1 && nameAt >= 0; ++other) {
        config.lines.push_back(config.lines.front());
        config.lines.back()[nameAt] = QString("Firma %1").arg(other);
    }
    writePredecessorTable(folder + "/CONFIG.DBF", "CONFIG", config, without, version);
    // No value at all and an empty set of values differ: the first leaves the file out, the second
    // writes it without records. recordOf() would make one empty record of an empty set, so its
    // line is cleared.
    if (settings.second) {
        PredecessorRecords second = recordOf("B_CONFIG", version, *settings.second);
        if (settings.second->isEmpty())
            second.lines.clear();
        writePredecessorTable(folder + "/B_CONFIG.DBF", "B_CONFIG", second, {}, version);
    }
    // Two records, the first with an empty path, the second with the folder DATA that is made
    // next.
    writePredecessorTable(folder + "/STATUS.DBF", "STATUS", {{"Cesta"}, {{""}, {"DATA\\"}}});
    QDir(folder).mkpath("DATA");
}

// Rewrites a whole table, setting the given fields in the records that `test` accepts. The layout,
// the order of the records, their deletion marks and the cells that cannot be read are carried
// over.
void changePredecessorTable(const QString& path, const std::function<bool(const QHash<QString, QString>&)>& test,
                            const QStringList& fields, const QStringList& values)
{
    const DbfReader file(path);
    const DbfFields& layout = file.fields();
    DbfWriter writer(layout, CodePage::Dos852);
    std::vector<StoredCell> stored;
    for (int number = 1; number <= file.recordCount(); ++number) {
        // Takes the cells whose stored text is no value of the field's type. The record has no
        // proper value for them, so their text is put back after saving; otherwise a change to one
        // field would lose the damage in another.
        std::vector<UnreadableValue> unreadable;
        Values record = file.record(number, unreadable);
        QHash<QString, QString> shown;
        // `test` gets the texts trimmed and under the names as the file spells them; unlike the
        // names in `fields`, these keys are bound to letter case.
        for (std::size_t i = 0; i < layout.size(); ++i)
            shown[layout[i].name] = record[i].toPlain().trimmed();
        if (test(shown))
            for (int i = 0; i < fields.size(); ++i) {
                const int position = positionOf(layout, fields[i]);
                if (position < 0)
                    throw Error("Tabulka " + file.fileName() + " nemá pole " + fields[i] + ".");
                // A list of values shorter than that of fields empties the remaining fields.
                record[position] = valueOf(layout[position], values.value(i));
                // A cell that was unreadable and now gets a value must leave the list, or its old
                // text would be written over the new value.
                std::erase_if(unreadable, [&](const UnreadableValue& value) { return value.position == position; });
            }
        // The reader counts records from 1, StoredCell from 0.
        for (const UnreadableValue& value : unreadable)
            stored.push_back({number - 1, value.position, file.storedText(number, value.position).toLatin1()});
        // Without the flag a deleted record would come back to life.
        writer.append(record, file.isDeleted(number));
    }
    // A fixed day and not today's, so that the result does not depend on when the test runs.
    writer.save(path, Date(2026, 1, 1));
    overwrite(path, layout, stored);
}

namespace {

/// A table of the predecessor's layout, written a record at a time by the names of its fields.
class TableWriter {
public:
    explicit TableWriter(const QString& table)
        : m_layout(*predecessorLayout(table)), m_writer(m_layout, CodePage::Dos852)
    {}

    // Sets a field of the record being built and gives the writer back, so that calls can be
    // chained. The first call after append() fills the record with empty values, so fields not set
    // are empty. The caller passes a value of the field's own type, as nothing is converted here.
    TableWriter& set(const QString& field, const Value& value)
    {
        if (m_values.empty())
            for (const DbfField& each : m_layout)
                m_values.push_back(Value::empty(each.type));
        const int position = positionOf(m_layout, field);
        // A misspelt field name stops here instead of writing before the beginning of the values.
        KOLT_ASSERT(position >= 0);
        m_values[position] = value;
        return *this;
    }
    // Ends the record and forgets its values, so nothing carries over to the next one. At least
    // one set() must come before it, as the values are made there.
    void append()
    {
        m_writer.append(m_values);
        m_values.clear();
    }
    void save(const QString& path) const
    {
        QDir().mkpath(QFileInfo(path).path());
        m_writer.save(path, Date(2026, 1, 1));
    }

private:
    // Must stay declared before m_writer, which is constructed from it.
    DbfFields m_layout;
    DbfWriter m_writer;
    Values m_values;
};

/// A registration number whose last digit checks the others.
QString validIco(int number)
{
    // The remainder keeps the number at seven digits, from 1000000 to 9999999, so partners get
    // different numbers up to nine million of them.
    const QString digits = QString::number(1'000'000 + number % 9'000'000).rightJustified(7, '0');
    int sum = 0;
    // The weights run from 8 down to 2.
    for (int i = 0; i < 7; ++i)
        sum += digits[i].digitValue() * (8 - i);
    // For number 1 the digits are 1000001 and the sum is 8 + 2 = 10; 11 - 10 leaves 1, so the
    // result is 10000011. The last remainder brings 10 and 11 down to the single digits 0 and 1.
    return digits + QString::number((11 - sum % 11) % 10);
}

/// The kinds of the invoices, of the bank receipts, of the cash receipts and of the internal documents of the
/// journal, each with the accounts that it posts to.
void writeKinds(const QString& data)
{
    TableWriter table("Doklady");
    // Each call ends a record, so further fields of a kind have to be set before its call.
    const auto kind = [&table](const char* code, const char* group, const char* name, const char* md, const char* d) {
        table.set("Klic", QString(code)).set("Skupina", QString(group)).set("Nazev", QString(name));
        table.set("Md", QString(md)).set("D", QString(d)).append();
    };
    // These two go into the record of FV1 alone: the first call of kind() appends them with it,
    // and append() then clears the values.
    table.set("DanMd", QString("311000")).set("DanD", QString("343000"));
    kind("FV1", "FV", "Vydané faktury", "311000", "604000");
    kind("BP", "BP", "Bankovní příjmy", "221000", "311000");
    kind("PP", "PP", "Pokladní příjmy", "211000", "311000");
    // The kind of the journal lines that writeInvoices() adds beyond those of the invoices, with
    // the same two accounts.
    kind("INT", "X", "Interní doklady", "518000", "321000");
    table.save(data + "/DOKLADY.DBF");
}

/// The chart, and the accounts with the year's turnovers that the journal of `writeInvoices` makes.
void writeLedger(const QString& data, const PredecessorCompany& company)
{
    TableWriter chart("Osnova");
    for (const auto& [account, name] : {std::pair{"211000", "Pokladna"},
                                        {"221000", "Bankovní účty"},
                                        {"311000", "Odběratelé"},
                                        {"321000", "Dodavatelé"},
                                        {"343000", "Daň z přidané hodnoty"},
                                        {"518000", "Ostatní služby"},
                                        {"604000", "Tržby za zboží"}})
        chart.set("Klic", QString(account)).set("Nazev", QString(name)).append();
    chart.save(data + "/OSNOVA.DBF");
    // Each row is 100 and 21 of tax, as writeInvoices() makes it: 1000 invoices of 5 rows give
    // 605000. The invoices added by `leftOutInvoices` and `leftOut` are not counted.
    const Decimal invoiced = Decimal(121) * Decimal(company.rowsEach) * Decimal(company.invoices);
    // Lines beyond the invoices are 10 each: 1500 lines with 1000 invoices give 5000. When fewer
    // lines than invoices are asked for, there are none of these, and max() keeps the turnover
    // from going negative.
    const Decimal other = Decimal(10) * Decimal(std::max(company.journalLines - company.invoices, 0));
    TableWriter accounts("Uct1");
    // Debit and credit come to the same total. Accounts without turnover are written as well, so
    // that each account of the chart has its record.
    for (const auto& [account, md, d] : {std::tuple{"211000", Decimal(), Decimal()},
                                         {"221000", Decimal(), Decimal()},
                                         {"311000", invoiced, Decimal()},
                                         {"321000", Decimal(), other},
                                         {"343000", Decimal(), Decimal()},
                                         {"518000", other, Decimal()},
                                         {"604000", Decimal(), invoiced}})
        accounts.set("Klic", QString(account)).set("MdRok", md).set("DRok", d).append();
    accounts.save(data + "/UCT1.DBF");
}

/// The company's one bank account and one cash desk, with nothing on them yet, and the ways to pay.
void writeMoneyPlaces(const QString& data)
{
    TableWriter forms("ForUhr");
    forms.set("Klic", QString("Hotově")).set("Nazev", QString("Platba v hotovosti")).append();
    // writePredecessorCompany() names this key in ZakForUhr of the configuration, so the two texts
    // must stay the same.
    forms.set("Klic", QString("Příkazem")).set("Nazev", QString("Platba příkazem k úhradě")).append();
    forms.save(data + "/FORUHR.DBF");
    TableWriter accounts("Banka2");
    accounts.set("Klic", QString("B")).set("Nazev", QString("Běžný účet")).set("Ucet", QString("2000145399/0800"));
    accounts.set("Mena", QString("CZK")).append();
    accounts.save(data + "/BANKA2.DBF");
    TableWriter desks("Poklad2");
    desks.set("Klic", QString("C")).set("Nazev", QString("Hlavní pokladna")).set("Mena", QString("CZK")).append();
    desks.save(data + "/POKLAD2.DBF");
}

void writePartners(const QString& data, const PredecessorCompany& company)
{
    TableWriter table("Ico");
    // The numbers 1 to `partners` are the ones from which writeInvoices() and writeStockIssues()
    // choose, so a customer there has a record here as long as there is a partner.
    for (int partner = 1; partner <= company.partners; ++partner) {
        table.set("Klic", validIco(partner)).set("Nazev", QString("Odběratel %1 s.r.o.").arg(partner));
        table.set("Misto", QString("Brno")).set("Dan", "CZ" + validIco(partner)).append();
    }
    // A second record under the key of partner 1.
    if (company.leftOut)
        table.set("Klic", validIco(1)).set("Nazev", QString("Odběratel 1 podruhé")).append();
    table.save(data + "/ICO.DBF");
}

/// Writes the stored text of a field into every record of a table written already: a value that no writer of ours
/// would store, such as a day of the thirteenth month.
void spoilEveryRecord(const QString& path, const DbfFields& fields, const QString& field, const QByteArray& stored)
{
    // Goes through the file in place, a cell at a time, so that a large table need not be held in
    // memory. The file must be complete, since the number of records comes from its header.
    // `stored` should be as long as the field takes: a longer one would run into the next field.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw Error("Soubor " + path + " nelze přepsat.");
    const QByteArray header = file.read(12);
    const int first = static_cast<uchar>(header[8]) | static_cast<uchar>(header[9]) << 8;
    const int size = static_cast<uchar>(header[10]) | static_cast<uchar>(header[11]) << 8;
    // The count has four bytes, the low one first. The highest is widened before the shift, as 24
    // places could push it out of an int.
    const qint64 count = static_cast<uchar>(header[4]) | static_cast<uchar>(header[5]) << 8 |
                         static_cast<uchar>(header[6]) << 16 | qint64(static_cast<uchar>(header[7])) << 24;
    // Starts at 1, past the deletion mark, and adds the sizes of the fields before this one.
    int offset = 1;
    for (int position = 0; position < positionOf(fields, field); ++position)
        offset += storedSize(fields[position]);
    for (qint64 record = 0; record < count; ++record) {
        // `record` is 64 bits wide, so the position does not overflow in a file above 2 GB.
        file.seek(first + record * size + offset);
        file.write(stored);
    }
}

/// The invoices of `leftOut`: one of a row too large, one posted on an account that cannot be stored.
void writeLeftOutInvoices(TableWriter& invoices, TableWriter& rows, TableWriter& journal, int entries)
{
    const Date day(2025, 11, 16);
    // The number ending in 8 gets the large row, the one ending in 9 the bad account; in all else
    // the two are alike, so each has a single reason to be left out.
    for (const QString& number : {QString("2599999998"), QString("2599999999")}) {
        const bool largeRow = number.endsWith('8');
        invoices.set("Doklad", number).set("Druh", QString("FV1")).set("Datum", day).set("Icoodb", validIco(1));
        invoices.set("Splatnost", Date(2025, 11, 30));
        invoices.set("Variabil", number).set("Kcs", Decimal(121)).set("Zaklad23", Decimal(100));
        invoices.set("Dan23", Decimal(21)).set("CelkZak22", Decimal(100)).set("CelkDan22", Decimal(21));
        // Denik is the number of the journal line that this round appends. `entries` comes in as
        // the number of lines before it: with 1000 invoices, 1500 journal lines and no
        // `leftOutInvoices`, the two invoices get 1501 and 1502.
        invoices.set("Denik", Decimal(++entries)).append();
        // With its two decimals the large amount takes 17 characters, so it still fits the 18 of
        // the field and the table can be written.
        const Decimal amount = largeRow ? Decimal(10000000000000) : Decimal(100);
        rows.set("Doklad", number).set("Nazev", QString("Položka")).set("Pocet", Decimal(1)).set("Cena", amount);
        rows.set("Kcs", amount).set("Dan", Decimal(21)).append();
        journal.set("Datum", day).set("Druh", QString("FV1")).set("Doklad", number);
        // The account holds a control character in its fifth place. The literal is split because
        // "\x1b0" would be read as one longer hexadecimal escape; joined, it has the six
        // characters of the field.
        journal
            .set("Md", largeRow ? QString("311000")
                                : QString("3110\x1b"
                                          "0"))
            .set("D", QString("604000"));
        journal.set("Kcs", Decimal(121)).set("Obsah", QString("Prodej")).append();
    }
}

/// The invoices, each of its rows at 21 %, paid by half and posted by its own journal line.
void writeInvoices(const QString& data, const PredecessorCompany& company)
{
    // The three tables grow side by side, as header, rows and journal line of an invoice share its
    // number.
    TableWriter invoices("Poh1");
    TableWriter rows("Faktur");
    TableWriter journal("Uct2");
    const Date day(2025, 11, 15);
    for (int invoice = 1; invoice <= company.invoices + company.leftOutInvoices; ++invoice) {
        // Invoice 7 is "2500000007". The numbers of writeLeftOutInvoices() lie at the very end of
        // this range, so they do not meet these.
        const QString number = QString("25%1").arg(invoice, 8, 10, QChar('0'));
        // Three rows give a base of 300, a tax of 63 and a total of 363, of which 181.50 is paid
        // and 181.50 remains.
        const Decimal base = Decimal(100) * Decimal(company.rowsEach);
        const Decimal tax = Decimal(21) * Decimal(company.rowsEach);
        const Decimal total = base + tax;
        // Deals the partners out in turn: with 3 of them, invoice 1 goes to partner 2, invoice 2
        // to partner 3 and invoice 3 to partner 1. max() avoids a division by zero when there are
        // none.
        const QString ico = validIco(1 + invoice % std::max(company.partners, 1));
        invoices.set("Doklad", number).set("Druh", QString("FV1")).set("Datum", day).set("Icoodb", ico);
        invoices.set("Splatnost", Date(2025, 11, 29))
            .set("Nazodb", QString("Odběratel"))
            .set("Variabil", number)
            .set("Kcs", total);
        invoices.set("ZaplKcs", total / Decimal(2)).set("Zaplaceno", day).set("ZaplDok", QString("B%1").arg(invoice));
        invoices.set("Zbyva", total / Decimal(2)).set("ZbyvaC", total / Decimal(2));
        invoices.set("Zaklad23", base).set("Dan23", tax).set("CelkZak22", base).set("CelkDan22", tax);
        // The invoice's own number serves as the number of its journal line, because each round
        // appends exactly one. A line added to the journal earlier would shift this.
        invoices.set("Denik", Decimal(invoice)).append();
        for (int row = 0; row < company.rowsEach; ++row) {
            rows.set("Doklad", number).set("Nazev", QString("Položka %1").arg(row + 1)).set("Pocet", Decimal(1));
            rows.set("Cena", Decimal(100)).set("Kcs", Decimal(100)).set("Dan", Decimal(21)).append();
        }
        // Posts the total with its tax in a single line, which is what writeLedger() counts as the
        // turnover of 311000 and 604000.
        journal.set("Datum", day).set("Druh", QString("FV1")).set("Doklad", number).set("Md", QString("311000"));
        journal.set("D", QString("604000")).set("Kcs", total).set("Obsah", QString("Prodej")).append();
    }
    // Fills the journal up to `journalLines`. With 1000 invoices and 1500 lines, I1001 to I1500
    // are added; with no more lines than invoices, none.
    for (int line = company.invoices + 1; line <= company.journalLines; ++line) {
        journal.set("Datum", day).set("Druh", QString("INT")).set("Doklad", QString("I%1").arg(line));
        journal.set("Md", QString("518000")).set("D", QString("321000")).set("Kcs", Decimal(10)).append();
    }
    // Comes after the other lines, so that the numbers of the journal lines given above hold.
    if (company.leftOut)
        writeLeftOutInvoices(invoices, rows, journal, std::max(company.journalLines, company.invoices));
    invoices.save(data + "/POH1.DBF");
    rows.save(data + "/FAKTUR.DBF");
    journal.save(data + "/UCT2.DBF");
    // Replaces the day in each record of the saved table, so it is done only when no good invoice
    // is among them. The month 13 makes it a day that does not exist.
    if (company.leftOutInvoices > 0 && company.invoices == 0)
        spoilEveryRecord(data + "/POH1.DBF", *predecessorLayout("Poh1"), "Datum", "20251301");
}

/// Issues of goods to the partners from the one warehouse, five rows of its cards each; the issues left out are of
/// one row each and follow them.
void writeStockIssues(const QString& data, const PredecessorCompany& company)
{
    // Enough cards for the rows to spread over; row 1000 begins again with card M1.
    constexpr int cardCount = 1'000;
    constexpr int rowsEach = 5;
    TableWriter warehouses("Sklady");
    warehouses.set("Klic", QString("1")).set("Nazev", QString("Hlavní sklad")).append();
    warehouses.save(data + "/SKLADY.DBF");
    TableWriter cards("Mat1");
    for (int card = 1; card <= cardCount; ++card) {
        cards.set("Material", QString("M%1").arg(card)).set("Nazev", QString("Materiál %1").arg(card));
        cards.set("Sklad", QString("1")).set("Mer_jed", QString("ks")).set("Prod_bez", Decimal(100)).append();
    }
    cards.save(data + "/MAT1.DBF");
    const DbfFields layout = *predecessorLayout("Mat3");
    // This writer gets its path at the start and is closed by finish(). The records are appended
    // from one set of values that is not cleared between them, so the day, the warehouse and the
    // count set once hold for each record, unlike with TableWriter.
    DbfWriter issues(layout, data + "/MAT3.DBF", CodePage::Dos852);
    Values values;
    for (const DbfField& field : layout)
        values.push_back(Value::empty(field.type));
    const auto set = [&](const QString& field, const Value& value) { values[positionOf(layout, field)] = value; };
    set("Datum", Date(2025, 11, 15));
    set("Sklad", QString("1"));
    set("Pocet", Decimal(1));
    for (int row = 0; row < company.stockIssueRows; ++row) {
        // Rows 0 to 4 make issue 1, rows 5 to 9 issue 2. With 12 rows the third issue has two.
        const int issue = row / rowsEach + 1;
        // The same choice of partner as for the invoices, here by the number of the issue, so the
        // rows of one issue share a customer.
        const QString ico = validIco(1 + issue % std::max(company.partners, 1));
        set("Doklad", QString("V%1").arg(issue, 8, 10, QChar('0')));
        set("IcoOdb", ico);
        set("NazOdb", QString("Odběratel"));
        set("Material", QString("M%1").arg(1 + row % cardCount));
        set("Nazev", QString("Materiál %1").arg(1 + row % cardCount));
        set("Kcs", Decimal(80));
        set("ProdKcs", Decimal(100));
        issues.append(values);
    }
    // Their numbers begin with X instead of V, so they cannot meet those above.
    for (int issue = 1; issue <= company.leftOutStockIssues; ++issue) {
        const QString ico = validIco(1 + issue % std::max(company.partners, 1));
        set("Doklad", QString("X%1").arg(issue, 8, 10, QChar('0')));
        set("IcoOdb", ico);
        set("NazOdb", QString("Odběratel"));
        set("Material", QString("M%1").arg(1 + issue % cardCount));
        set("Nazev", QString("Materiál %1").arg(1 + issue % cardCount));
        set("Kcs", Decimal(80));
        set("ProdKcs", Decimal(100));
        issues.append(values);
    }
    // Has to come before the days are spoilt, which needs the finished header with its number of
    // records.
    issues.finish(Date(2026, 1, 1));
    // Only the issues left out are there, or they follow those taken: the days of all of them are spoilt only where
    // none is taken.
    if (company.leftOutStockIssues > 0 && company.stockIssueRows == 0)
        spoilEveryRecord(data + "/MAT3.DBF", layout, "Datum", "20251301");
}

/// One task with a short note, in a memo file that old notes, which no record names any more, fill up to its size.
void writeLongMemoFile(const QString& data, int megabytes)
{
    TableWriter tasks("Ukoly");
    tasks.set("Datum", Date(2025, 11, 15)).set("Ukol", QString("Zavolat odběrateli"));
    tasks.set("Poznamka", QString("Zavolat před polednem")).append();
    tasks.save(data + "/UKOLY.DBF");
    // Opened after the table is saved, and only appended to: the note's own place does not move,
    // so the record still finds it.
    QFile memo(data + "/UKOLY.FPT");
    if (!memo.open(QIODevice::Append))
        throw Error("Soubor " + memo.fileName() + " nelze zapsat.");
    // One block is written again and again, so even a very long file costs a single megabyte of
    // memory.
    const QByteArray oldNotes(megabyte, 'x');
    for (int written = 0; written < megabytes; ++written)
        memo.write(oldNotes);
}

} // namespace

// Serves as the key by which writePredecessorCompany() knows a folder that is written already.
// Each setting that changes the tables has to appear in it, and when the functions above come to
// write something else, the wording must change as well; otherwise the old tables would go on
// being used.
QString PredecessorCompany::description() const
{
    return QString("%1: faktur %2, řádků %3, organizací %4, řádků deníku %5, s druhy dokladů, splatnostmi, "
                   "zbývajícími částkami, účty, bankovním účtem a pokladnou; řádků výdejek %6, MB poznámek %7, dalších "
                   "firem %8%9%10%11")
        .arg(lantra ? "Lantra" : "Pelmar")
        .arg(invoices)
        .arg(rowsEach)
        .arg(partners)
        .arg(journalLines)
        .arg(stockIssueRows)
        .arg(memoMegabytes)
        .arg(otherCompanies)
        .arg(leftOut ? ", se záznamy, které nelze uložit" : "")
        .arg(leftOutStockIssues > 0 ? QString(", výdejek bez data %1").arg(leftOutStockIssues) : QString())
        .arg(leftOutInvoices > 0 ? QString(", faktur bez data %1").arg(leftOutInvoices) : QString());
}

// Writes the whole company, unless the folder already holds one of the same description. Large
// companies take long to write, and this lets several runs share them.
void writePredecessorCompany(const QString& folder, const PredecessorCompany& company)
{
    QFile described(folder + "/popis.txt");
    // A missing or unreadable description, or one with a single different number, leads to writing
    // anew.
    if (described.open(QIODevice::ReadOnly) && QString::fromUtf8(described.readAll()) == company.description())
        return;
    // Closed here because the same object is opened again for writing at the end.
    described.close();
    const QString data = folder + "/DATA";
    // Comes first, as it makes the folder DATA that the tables below go to. Period and rates fit
    // the generated documents: the year 2025, and 21 % as the second rate.
    writePredecessorSettings(folder, {.lantra = company.lantra,
                                      .config = {{"Firma", "Velká firma s.r.o."},
                                                 {"ver_data", "924"},
                                                 {"Status", "STATUS"},
                                                 {"Rok", "2025"},
                                                 {"Obdobi", "12"},
                                                 {"PlatceDph", "ano"},
                                                 {"SazDph1", "12"},
                                                 {"SazDph2", "21"},
                                                 {"AutoBanka", "ano"},
                                                 {"AutoPoklad", "ano"},
                                                 {"AutoPoh", "ano"},
                                                 {"ZakForUhr", "Příkazem"},
                                                 {"nZaokrDp", "1"},
                                                 {"splatdnu", "14"}},
                                      .otherCompanies = company.otherCompanies});
    writeKinds(data);
    writeLedger(data, company);
    writeMoneyPlaces(data);
    writePartners(data, company);
    writeInvoices(data, company);
    if (company.stockIssueRows > 0 || company.leftOutStockIssues > 0)
        writeStockIssues(data, company);
    if (company.memoMegabytes > 0)
        writeLongMemoFile(data, company.memoMegabytes);
    // Written last, so that a run that breaks off earlier does not leave this description beside
    // half a company.
    if (!described.open(QIODevice::WriteOnly))
        throw Error("Soubor " + described.fileName() + " nelze zapsat.");
    described.write(company.description().toUtf8());
}

} // namespace kolt
