/*
 * Builds the invoicing settings dialog with pages for parameters, print options, texts and common
 * settings. Most fields are bound to a key of oFConfig; the invoice texts go through m_texts
 * instead and reach their table in storeTables. ParameterTable lays out the parameter pages row by
 * row, and hasStock decides which rows and print options show. Init and the change handler share
 * settleSummaryNote, which keeps two dependent flags consistent.
 */
#include "company/keys/invoicing.h"

#include "company/keys/edition.h"
#include "company/keys/invoice_print.h"
#include "company/keys/receivables.h"
#include "settings/dialogs.h"
#include "settings/documents/edited_texts.h"

namespace kolt {

namespace {

/// Parameters one under another, each with its value beside it.
class ParameterTable {
public:
    /// What is added from now on shows only while the condition holds.
    ParameterTable& showIf(Condition condition) { return m_shown = std::move(condition), *this; }
    // A heading is a row like the others and takes the condition in force at the time of the call,
    // not that of the lines after it.
    ParameterTable& section(const QString& caption) { return add({label(caption, TextStyle::Heading)}); }
    ParameterTable& line(Field value)
    {
        // The caption is moved out of the field into a label of its own in the left column; left
        // in place, it would stand in the row twice. The spaces indent it under the section
        // heading.
        const QString caption = std::exchange(value.caption, {});
        return add({label("    " + caption), value});
    }

    operator Item() const { return Matrix(m_lines); }

private:
    // Each cell gets its own copy of the current condition, so a later showIf does not touch rows
    // that are already in the table. The label and the value of one row therefore show and hide
    // together.
    ParameterTable& add(Items cells)
    {
        for (Item& cell : cells)
            cell = cell.visibleIf(m_shown);
        m_lines.push_back(cells);
        return *this;
    }

    // Rows added before the first showIf are shown without condition, which is what commonPage
    // relies on.
    Condition m_shown = [] { return true; };
    // The column titles are put in directly and not through add, so no showIf can hide them.
    std::vector<Items> m_lines{
        {label("Konfigurační parametr", TextStyle::Quiet), label("Hodnota parametru", TextStyle::Quiet)}};
};

class frmCfg_fak : public SettingsDialog {
public:
    explicit frmCfg_fak(Aplikace& oApp) : SettingsDialog(oApp, "Nastavení fakturace") {}

private:
    // The stored flags are settled at the start as well, since onChange runs only once the user
    // changes something.
    void Init() override { settleSummaryNote(); }

    Item content() override
    {
        return Tabs{{"&Fakturace", invoicingPage()},
                    {"&Tisk", printPage()},
                    {"Te&xty", textsPage()},
                    {"&Společné", commonPage()}};
    }

    Item invoicingPage()
    {
        const Condition always = [] { return true; };
        // The order of showIf and section matters below. The headings for common settings and
        // surcharges are added while withStock still holds, and always is set only after them.
        // Without stock their lines therefore remain and follow on without a heading, while the
        // three delivery and stock sections vanish with all their lines.
        const Condition withStock = &frmCfg_fak::hasStock;
        const Options discounts = numbered({"Automaticky", "Ručně", "Nepovolené"});
        // clang-format off
        return ParameterTable()
            .showIf(withStock)
            .section("Faktura ze skladové karty")
            .line(setting("Odpis ze skladu dle faktury", lVrkOdpDleFak).onChange(&frmCfg_fak::settleSummaryNote))
            .line(setting("Souhrnná výdejka", lVrkOdpDleFakS).enabledIf([this] { return oFConfig[lVrkOdpDleFak]; }))
            .section("Vyfakturování dodacího listu")
            .line(setting("Nabízet dodací listy v měně", lVrkFakVMene))
            .line(setting("Přepočítávat do FV v CM ceny z CZK", lVrkFakvCMzCZK))
            .section("Generování faktury z dodacího listu")
            .line(setting("Automatické generování FV z DL", lVrkFakzVyd))
            .line(setting("Tisk při automatickém generování FV z DL", lVrkFakzVydT))
            .line(setting("Vždy založit novou FV z DL", lVrkFakvzdyNov))
            .section("Společné")
            .showIf(always)
            .line(setting("Přenášet první řádek faktury do předmětu", lVrkFakPredmet))
            .line(setting("Přepočet prodejní ceny", lVrkFakPrepPC))
            .line(setting("Uvádět na fakturách v Kč přepočet na EURO", lVrkEuroPrepo))
            .line(setting("Uvádět na FV v jiné CM přepočet na EURO", lVrkEuroPrepo_z))
            .showIf(withStock)
            .section("Přirážka")
            .showIf(always)
            .line(setting("Přirážky a slevy dokladové", nVrkDoklSlevyF).options(discounts).radio(Qt::Horizontal));
        // clang-format on
    }

    Item printPage()
    {
        const Options layouts = numbered({"&úsporný", "&základní", "včetně &DPH", "zúžený"});
        // For options that make sense only with stock. The condition is a member function that is
        // asked again when needed, not a value fixed while the page is built.
        const auto ofStock = [this](const QString& caption, const Setting<bool>& key) {
            return setting(caption, key).visibleIf(&frmCfg_fak::hasStock);
        };
        // clang-format off
        return Stack{
            Group{"Typ faktury", Row{setting("", nVrkTiskFakt).options(layouts).radio(Qt::Horizontal)}},
            Group{"Formát tisku faktury - vždy tisknout:", Row{
                Stack{
                    ofStock("Fakturu i výdejku", lVrkTiskFvy),
                    setting("Hlavičku firmy", lVrkFaHlava),
                    setting("Vybraný bankovní účet", cVrkFaBankUct).options(ownBankAccounts()).width(22)
                        .enabledIf([this] { return oFConfig[lVrkFaHlava]; }),
                    setting("Kontakt v adrese odběratele", lVrkFaTiskKont),
                    setting("Stát v adrese firmy i odběratele", lVrkTiskStatOdb),
                    setting("Vystavitele", lVrkFaTiskKdo),
                    setting("Razítko", lVrkFaTiskRazitko),
                    setting("Poznámku dokladu", lVrkFaTiskPoznDokl),
                    setting("Číslo dodacího listu", lVrkTiskFakDL),
                    setting("QR - kód pro platbu mobilem", lVrkTiskQR),
                    setting("QR - okamžitá platba", lVrkTiskQRop),
                    setting("Znakový tisk", lVrkTiskZnakovy),
                },
                gap(),
                Stack{
                    setting("Poznámku u položek / kód PDP", lVrkFaTiskPozn),
                    ofStock("Doplnění názvu skladové karty", lVrkFaTiskDopl),
                    shownValue("Pouze nenulové položky", types::Flag, [] { return false; })
                        .visibleIf(&frmCfg_fak::hasStock),
                    setting("Číslo objednávky odběratele", lVrkTiskFakOdber),
                    ofStock("Součet měr.jedn. (pouze stejných)", lVrkTiskSuMJ),
                    ofStock("Cenu prod. jednotky před slevou a slevu", lVrkTiskFakSleva),
                    setting("Slevu u ručně přepsaných cen", lVrkTiskFakSlevaR),
                    ofStock("Šarži, expiraci a umístění", lVrkFaTiskZcisICO),
                    ofStock("Sériové číslo", lVrkFaTiskSN),
                    ofStock("Záruční dobu", lVrkFaTiskZaruka),
                    ofStock("Hmotnost", lVrkFaTiskHmot),
                    ofStock("Spotřební daň", lVrkFaTiskSpotDan),
                    setting("Seřadit podle názvu", lVrkFaTiskOznac),
                    setting("Kumulovat řádky", lVrkFaTiskKumul),
                },
            }},
        };
        // clang-format on
    }

    Item textsPage()
    {
        // All four pages use the one m_texts, so a single storeTables call saves the changes of
        // every invoice kind. The kinds do not mix, because the text codes are looked up
        // separately for each.
        const auto textsOf = [this](TextsOf invoice) {
            return Stack{m_texts.headerAndFooter(invoice, "Záhlaví faktury", "Pata faktury"),
                         m_texts.byVatType(invoice)};
        };
        return Tabs{{"T&uzemská", textsOf(TextsOf::Invoice)},
                    {"&Zálohová", textsOf(TextsOf::AdvanceInvoice)},
                    {"Zah&raniční", textsOf(TextsOf::ForeignInvoice)},
                    {"Zahr.zá&lohová", textsOf(TextsOf::ForeignAdvanceInvoice)}};
    }

    Item commonPage()
    {
        return ParameterTable()
            .line(setting("Provádět vstupní přepočet dluhů jednotlivých firem", lVrkObjVstPrep))
            .line(setting("U faktur v CM doplňovat kurz ke dni uskutečnění plnění (tuzemská plnění)", lVrkTuzemPlneni))
            .line(setting("U opravných dokladů vyplňovat Datum zaslání při Odeslání e-mailem", lVrkDatZaslani));
    }

    // The flag is negative: llParKoltUcto being set means that there is no stock and its options
    // are hidden.
    bool hasStock() const { return !company[llParKoltUcto]; }

    // The summary issue note depends on issuing stock by invoice. Its field is disabled while
    // lVrkOdpDleFak is off, so the user could not clear it there and it has to be cleared here.
    // Turning lVrkOdpDleFak on again does not bring the old value back; the user has to tick it
    // anew.
    void settleSummaryNote()
    {
        if (!oFConfig[lVrkOdpDleFak])
            oFConfig.set(lVrkOdpDleFakS, false);
    }

    // The texts live in a table and not in oFConfig, so they have to be written separately from
    // the settings.
    void storeTables() override { m_texts.Save_Texty(); }

    // The constructor of EditedTexts reads the database through the dialog. This works because the
    // base class, which holds company, is complete before the members are built. The fields on the
    // text pages point back to this member, so it has to live as long as the dialog does.
    EditedTexts m_texts{*this};
};

} // namespace

std::unique_ptr<SettingsDialog> cfg_fak(Aplikace& oApp)
{
    return std::make_unique<frmCfg_fak>(oApp);
}

} // namespace kolt
