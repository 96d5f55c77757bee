/*
 * Builds the dialog with the accounting settings and keeps the data of the business year in
 * agreement. The two dates, the number of months, the shift of periods and the processed year
 * depend on one another: handlers recompute them as fields change or are left, and validace()
 * settles them once more at the end. The pages are put together from content() downwards, while
 * isBeyondTrade() and hasBusinessYear() decide which settings are open or shown.
 */
#include "app/dialogs/file_choice.h"
#include "company/business_year.h"
#include "company/keys/edition.h"
#include "company/keys/guide.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "settings/dialogs.h"
#include "ui/theme.h"

#include <QLabel>

namespace kolt {

namespace {

// Compared with a number of days divided by 30 and rounded, not with calendar months.
constexpr int longestYearInMonths = 23;

/// A register's line in the table of periods.
struct PostingLine {
    // Ordinary lines open only beyond the trade edition and AlsoInTrade lines in every edition.
    // Inactive ones never open: they are listed with a quiet caption and their check box is
    // hidden.
    enum Use { Ordinary, AlsoInTrade, Inactive };

    QString caption;
    Setting<QString> period;
    // Empty for a line without automatic posting, such as the basic period.
    std::optional<Setting<bool>> automatic;
    Use use = Ordinary;
};

Item guideLogo()
{
    return custom([](Binder&) {
        auto* logo = new QLabel;
        logo->setPixmap(icon("help-contents").pixmap(48));
        logo->setAlignment(Qt::AlignTop);
        return logo;
    });
}

class frmCfg_uct : public SettingsDialog {
public:
    explicit frmCfg_uct(Aplikace& oApp) : SettingsDialog(oApp, "Nastavení účetnictví") {}

private:
    void Init() override
    {
        if (company[lVrkDanEvid])
            company.oFConfig.set(lVrkHospRok, false);
        // Comes after the flag has been cleared, because its result depends on whether there is a
        // business year.
        completeYear();
    }

    Item content() override
    {
        return Tabs{{"Účetní &období a vazby", Stack{yearGroup(), postingTable(), postingOptions()}},
                    {"Účetní &kniha", ledgerPage()},
                    {.caption = "&Externí programy", .content = guidePage(), .enabled = &frmCfg_uct::isBeyondTrade}};
    }

    Item yearGroup()
    {
        // clang-format off
        return Row{
            setting("Hospodářský rok", lVrkHospRok).onChange(&frmCfg_uct::completeYear)
                .enabledIf(&frmCfg_uct::isBeyondTrade),
            setting("Zpracovávaný rok", cVrkRok).mask("9999").onLeave(&frmCfg_uct::checkProcessedYear)
                .onChange(&frmCfg_uct::completeYear).visibleIf([this] { return !hasBusinessYear(); }),
            Row{
                setting("od", dVrkHospRokOd).onLeave(&frmCfg_uct::startLeft),
                setting("do", dVrkHospRokDo).onLeave(&frmCfg_uct::endLeft),
                setting("", nVrkPocObdobiHR).readOnly(), label("měsíců"),
                gap(),
                setting("Posun období o ", nVrkObdobiPosun).readOnly(), label("měsíců"),
            }.enabledIf(&frmCfg_uct::isBeyondTrade).visibleIf(&frmCfg_uct::hasBusinessYear),
            gap(),
        };
        // clang-format on
    }

    Item postingTable()
    {
        using enum PostingLine::Use;
        // Each line names its caption, its period and, where there is one, its automatic posting;
        // a line without a use counts as Ordinary.
        const Item left = postingBlock({{"Základní", cVrkObdobi},
                                        {"Pokladna", cVrkObdPoklad, lVrkAutoPoklad},
                                        {"Banka", cVrkObdBanka, lVrkAutoBanka},
                                        {"Zápočty", cVrkObdZapoc, lVrkAutoZapoc},
                                        {"Vydané faktury", cVrkObdPoh, lVrkAutoPoh, AlsoInTrade},
                                        {"Ostatní pohledávky", cVrkObdOstPoh, lVrkAutoOstPoh},
                                        {"Přijaté faktury", cVrkObdZav, lVrkAutoZav},
                                        {"Ostatní závazky", cVrkObdOstZav, lVrkAutoOstZav}});
        const Item right = postingBlock({{"Příjem do skladu", cVrkObdSklPri, lVrkAutoSklPri, AlsoInTrade},
                                         {"Výdej ze skladu", cVrkObdSklVyd, lVrkAutoSklVyd, AlsoInTrade},
                                         {"Převodky", cVrkObdSklPre, lVrkAutoSklPre, Inactive},
                                         {"Výroba", cVrkObdVykon, lVrkAutoVykon, Inactive},
                                         {"Odpisy majetku", cVrkObdMaj, lVrkAutoMaj},
                                         {"Mzdy", cVrkObdMzdy, lVrkAutoMzdy},
                                         {"Evidence záloh", cVrkObdEDZ, lVrkAutoEDPH},
                                         {"Samovyměření DPH", cVrkObdODNA, lVrkAutoOdna}});
        return Row{left, right};
    }

    Item postingBlock(const std::vector<PostingLine>& lines)
    {
        // Starts with the row of headings; each line then adds its own row of two or three cells
        // beneath it.
        std::vector<Items> cells{{label("Agenda", TextStyle::Heading), label("Účetní období", TextStyle::Heading),
                                  label("Automatické účtování", TextStyle::Heading)}};
        for (const PostingLine& line : lines) {
            const bool isActive = line.use != PostingLine::Inactive;
            // The use is copied out of the line, because the condition is asked after the loop,
            // when the vector passed in may be gone. Both the period and the check box share this
            // condition, so they open and close together.
            const auto isOpen = [=, this, use = line.use] {
                return isActive && (use == PostingLine::AlsoInTrade || isBeyondTrade());
            };
            cells.push_back({label(line.caption, isActive ? TextStyle::Plain : TextStyle::Quiet),
                             setting(line.caption, line.period)
                                 .options(&frmCfg_uct::periods)
                                 .required("Účetní období musí být vyplněno!")
                                 .enabledIf(isOpen)});
            // Without this test the missing setting would be dereferenced for the basic period,
            // whose row ends after two cells.
            if (line.automatic)
                cells.back().push_back(
                    setting("", *line.automatic).enabledIf(isOpen).visibleIf([=] { return isActive; }));
        }
        return Group{"", Matrix(cells)};
    }

    Item postingOptions()
    {
        // clang-format off
        return Stack{
            setting("Automaticky doplňovat účetní období podle měsíce účetního případu", lVrkAutoObdobi),
            setting("Při zaúčtování doplňovat příznak \"schváleno\" ihned po zaúčtování", lVrkAutoSchvaleno),
            Stack{
                setting("Doplňovat analytický účet dle pokladny", lVrkPoklUct),
                setting("Doplňovat analytický účet dle banky", lVrkBanUct),
            }.enabledIf(&frmCfg_uct::isBeyondTrade).visibleIf([this] { return !company[lVrkDanEvid]; }),
        };
        // clang-format on
    }

    Item ledgerPage()
    {
        const Options ways = numbered({"přes otevírací účetní &zápisy", "zadáním &počátečních stavů"});
        // Only the way of opening the ledger is closed in the trade edition; both dates remain
        // open there.
        return Stack{Group{"Způsob otevření hlavní účetní knihy:",
                           setting("", nVrkZpusobOte).options(ways).radio().enabledIf(&frmCfg_uct::isBeyondTrade)},
                     Form{setting("Datum poslední roční závěrky", dVrkUzaverka),
                          setting("Datum zahájení účetního období", dVrkZahaj)}};
    }

    Item guidePage()
    {
        // clang-format off
        return Row{
            Stack{
                setting("Propojení na OSTRAK - účetní a daňový průvodce", lVrkOstrak),
                Form{
                    folderField(setting("Spustit v:", cVrkOstrakKde)),
                    fileField(setting("Cíl:", cVrkOstrakCil)),
                }.enabledIf([this] { return oFConfig[lVrkOstrak]; }),
            },
            guideLogo(),
        };
        // clang-format on
    }

    bool isBeyondTrade() const { return !company[llParKoltObchod]; }
    bool hasBusinessYear() const { return oFConfig[lVrkHospRok]; }

    // The fields are given this method and not a finished list, since the periods depend on the
    // shift, which changes with the start of the business year.
    Options periods() const
    {
        Options options;
        for (const JournalPeriod& period : journalPeriods(oFConfig[nVrkObdobiPosun]))
            options.push_back({period.code, period.code + "  " + period.name});
        return options;
    }

    /// Without a business year the dates are those of the calendar year, and a business year starts from them.
    void completeYear()
    {
        const int year = oFConfig[cVrkRok].toInt();
        // Without a business year both dates are overwritten: the year 2024 gives 1 January to 31
        // December 2024 and a shift of 0. In a business year only an empty date is filled in, so
        // dates already entered survive. The shift is reset only together with the start, to which
        // it belongs.
        if (!hasBusinessYear() || oFConfig[dVrkHospRokOd].isEmpty())
            oFConfig.set(dVrkHospRokOd, Date(year, 1, 1)).set(nVrkObdobiPosun, 0);
        if (!hasBusinessYear() || oFConfig[dVrkHospRokDo].isEmpty())
            oFConfig.set(dVrkHospRokDo, Date(year, 12, 31));
        countMonths();
    }

    // Leaves the previous count as it is when the start is empty or does not precede the end.
    void countMonths()
    {
        const Date start = oFConfig[dVrkHospRokOd];
        const Date end = oFConfig[dVrkHospRokDo];
        // While only one of the dates has been entered, the span may be wider than the field.
        if (!start.isEmpty() && start < end)
            oFConfig.set(nVrkPocObdobiHR, std::min(PocMesDD(end, start), 99));
    }

    void checkProcessedYear() const
    {
        if (oFConfig[cVrkRok].isEmpty())
            throw Refusal("Zpracovávaný rok nemůže být prázdný!");
        // toInt() gives 0 for text that is not a number, so such text is refused here too; 999 is
        // refused and 1000 passes.
        if (oFConfig[cVrkRok].toInt() < 1000)
            throw Refusal("Zpracovávaný rok musí mít čtyři číslice!");
    }

    void startLeft()
    {
        const Date start = oFConfig[dVrkHospRokOd];
        if (start.day() != 1)
            throw Refusal("Hospodářský roku musí začínat prvního v měsici!");
        // The shift is the number of months between January and the start: a year from 1 April has
        // a shift of 3, one from 1 January has 0.
        oFConfig.set(nVrkObdobiPosun, start.month() - 1);
        countMonths();
    }

    void endLeft()
    {
        const Date end = oFConfig[dVrkHospRokDo];
        if (end.isEmpty() || end != end.lastOfMonth())
            throw Refusal("Hospodářský rok musí končit posledního v měsici!");
        // A business year takes its number from its end, so one from 1 April 2023 to 31 March 2024
        // is processed as 2024.
        oFConfig.set(cVrkRok, QString::number(end.year()));
        countMonths();
    }

    bool validace() override
    {
        // The order matters. Settling the business year writes the processed year, which is tested
        // next, and completeYear() then builds calendar dates from a year already tested and
        // refreshes the number of months. A failed check leaves by an exception, so the return is
        // reached only when all have passed.
        if (hasBusinessYear())
            settleBusinessYear();
        checkProcessedYear();
        completeYear();
        return true;
    }

    void settleBusinessYear()
    {
        const Date start = oFConfig[dVrkHospRokOd];
        const Date end = oFConfig[dVrkHospRokDo];
        if (end < start)
            throw Refusal("Začátek hospodářského roku musí být dřív, než konec!");
        // An empty start is refused here as well, with the same message. A span of 700 days gives
        // 23 after rounding and passes; 731 days give 24 and are refused.
        if (start.isEmpty() || (Decimal(end - start) / 30).rounded(0) > longestYearInMonths)
            throw Refusal("Příliš dlouhý hospodářský rok!");
        // Derived again from the dates, so that year and shift agree with them whichever handlers
        // have run before.
        oFConfig.set(cVrkRok, QString::number(end.year())).set(nVrkObdobiPosun, start.month() - 1);
    }
};

} // namespace

std::unique_ptr<SettingsDialog> cfg_uct(Aplikace& oApp)
{
    return std::make_unique<frmCfg_uct>(oApp);
}

} // namespace kolt
