/*
 * Builds the dialog for a company's own data and keeps the values that follow from that data in
 * step. Two settings objects take part: oFConfig holds the values being edited, while
 * company.oFConfig holds the stored ones and serves as the yardstick for what the user has
 * changed. validace asks its questions first and only then fills the derived values. It also
 * leaves its answer on VAT non-payers in m_nonPayer, which storeTables dereferences, so
 * storeTables must not run before a successful validace. The tax return's filer is refreshed from
 * the company at several points, so that it does not lag behind an edited address.
 */
#include "base/text.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/periods.h"
#include "company/keys/tax_return.h"
#include "company/keys/vat.h"
#include "schema/bank.h"
#include "schema/references.h"
#include "settings/dialogs.h"
#include "settings/identity/non_payer.h"
#include "settings/identity/pages.h"

namespace kolt {

namespace {

// The tax return year is preset only within these two bounds, both included.
constexpr int firstFormYear = 2004;
constexpr int lastFormYear = 2016;

// Street "Dlouhá" with numbers "12" and "3" gives "Dlouhá 12/3". Without a street the town stands
// in its place, as in "Lhota 12", and the second number is left out.
QString addressLine(const Settings& settings)
{
    const QString house = settings[cVrkCis_Pop].trimmed();
    const QString street = settings[cVrkUlice].trimmed();
    if (street.isEmpty())
        return joinFilled({settings[cVrkMisto].trimmed(), house}, " ");
    return joinFilled({street, joinFilled({house, settings[cVrkCis_Ori].trimmed()}, "/")}, " ");
}

/// What is contradictory in the data of the company's representative; empty when nothing is.
QString faultOfRepresentative(const Settings& settings)
{
    // A birth date or a certificate number is enough to make the representative a person; the
    // person's name and the representative's code are not looked at here.
    const bool isPerson = !settings[dVrkFuZastNar].isEmpty() || !settings[cVrkFuZastEvCis].isEmpty();
    const bool hasName = !settings[cVrkFuZastNaz].isEmpty();
    const bool hasNumber = !settings[cVrkFuZastIC].isEmpty();
    if (isPerson && (hasName || hasNumber))
        return "Vyplnění fyzické osoby datum narození, číslo osvědčení a právnické osoby název, IČO se vylučuje!";
    // Both filled is a complete legal entity and both empty is none at all, so equal flags mean no
    // fault. Past this point exactly one of the two is missing.
    if (hasName == hasNumber)
        return {};
    return hasName ? "Nemáte vyplněné IČO právnické osoby!" : "Nemáte vyplněný název právnické osoby!";
}

using SettingPairs = std::vector<std::pair<Setting<QString>, Setting<QString>>>;

/// The filer of the tax return is the company: what the return leaves empty, or still has as the company had it when
/// the dialog was opened, follows the company's data. A natural person's name is the return's own.
void takeFilerFromCompany(Settings& settings, const Settings& stored)
{
    // Each pair is the filer's key followed by the company's key that feeds it.
    SettingPairs taken{{cVrkFuOsMisto, cVrkMisto},     {cVrkFuOsPSC, cVrkPsc},         {cVrkFuOsStat, cVrkStat},
                       {cVrkFuOsUlice, cVrkUlice},     {cVrkFuOsCis_pop, cVrkCis_Pop}, {cVrkFuOsCis_Ori, cVrkCis_Ori},
                       {cVrkFuOsTelefon, cVrkTelefon}, {cVrkFuOsEmail, cVrkEmail}};
    // The two name lines are added only for a legal entity; the address and contacts are taken in
    // both cases.
    if (!settings[lVrkFyzOsoba])
        taken.insert(taken.end(), {{cVrkFuPoJm1, cVrkFirma}, {cVrkFuPoJm2, cVrkFirma2}});
    for (const auto& [ofFiler, ofCompany] : taken) {
        // The filer's key may be narrower than the company's, so the stored value is cut to the
        // filer's width before comparing. With a width of 5, a stored "Pardubice" is compared as
        // "Pardu"; uncut, it would never match and the filer would stop following.
        const QString asStored = stored[ofCompany].left(ofFiler.info().shape.width);
        // If the stored town is "Praha" and the user changes it to "Brno", a filer still in
        // "Praha" moves to "Brno", while a filer in "Plzeň" was entered separately and stays.
        if (settings[ofFiler].isEmpty() || settings[ofFiler] == asStored)
            settings.set(ofFiler, settings[ofCompany]);
    }
}

class frmCfg_fir : public SettingsDialog {
public:
    explicit frmCfg_fir(Aplikace& oApp) : SettingsDialog(oApp, "Nastavení údajů o firmě")
    {
        // The address line is not typed by the user; validace composes it from the street, numbers
        // and town.
        derives(cVrkAdresa.info());
        size = {860, 0};
    }

private:
    void Init() override
    {
        // The defaults are saved before the branch flag below is cleared, so that clearing is not
        // part of what this early save writes.
        if (isEditing())
            storeTaxReturnDefaults();
        // A branch may not have this flag set. The branch line of the first page keeps the same
        // rule when the user chooses the branch option.
        if (oFConfig[nVrkPobocka] != 0)
            oFConfig.set(lVrk_nepobocky, false);
    }

    Item content() override
    {
        // A condition evaluated on demand and shared by four of the tabs; the first two are open
        // in every edition.
        const auto beyondTrade = [this] { return !company[llParKoltObchod]; };
        return Tabs{{"F&irma", firmPage(*this)},
                    {"&Spojení", contactsPage(*this)},
                    {.caption = "&Fin.úřad", .content = taxOfficePage(*this), .enabled = beyondTrade},
                    {.caption = "S&tatistika", .content = statisticsPage(*this), .enabled = beyondTrade},
                    {.caption = "&Daň.přiznání",
                     .content = taxReturnPage(*this),
                     .enabled = beyondTrade,
                     .activated = [this] { takeFilerFromCompany(oFConfig, company.oFConfig); }},
                    {.caption = "&Odvod", .content = taxPaymentsPage(*this), .enabled = beyondTrade}};
    }

    /// These stay even when the dialog is cancelled.
    void storeTaxReturnDefaults()
    {
        // An empty town is taken as the sign that the filer's address has not been filled in yet.
        // Once there is a town, the filer is left alone here.
        if (oFConfig[cVrkFuOsMisto].isEmpty())
            takeFilerFromCompany(oFConfig, company.oFConfig);
        if (oFConfig[cVrkFuRok].isEmpty()) {
            // An empty or non-numeric year becomes 0, which lies outside the bounds and so falls
            // to the second choice below.
            const int processed = oFConfig[cVrkRok].toInt();
            const bool hasForm = processed >= firstFormYear && processed <= lastFormYear;
            // A processed year of 2010 is taken as it is. For 2020 there is no form, so the
            // current year is used, but at most 2016.
            oFConfig.set(cVrkFuRok,
                         QString::number(hasForm ? processed : std::min(company.now().date().year(), lastFormYear)));
        }
        oFConfig.UlozKonfig();
        // The company's copy is read again after the save, because takeFilerFromCompany compares
        // against it and must see what is now stored.
        company.oFConfig.reload();
    }

    bool validace() override
    {
        // The refusal thrown here comes before any question, so the user does not answer prompts
        // for data that cannot be saved anyway.
        dphok();
        // A payer gets an object with no change marked, whose write does nothing. An empty
        // optional is different: it means that the user refused, and it stops the save.
        m_nonPayer = oFConfig[lVrkPlatceDph] ? NonPayerChanges() : NonPayerChanges::neplatceok(company, oFConfig);
        if (!m_nonPayer || !danpriznaniok())
            return false;
        // Derived values are set only after all checks have passed, so a refused save leaves them
        // as they were.
        oFConfig.set(cVrkAdresa, addressLine(oFConfig)).set(cVrkEshopUrl, webAddress(oFConfig[cVrkEshopUrl]));
        // The user may have edited the address without opening the tax return tab afterwards, so
        // its refresh is repeated here before saving.
        if (!company[llParKoltObchod])
            takeFilerFromCompany(oFConfig, company.oFConfig);
        return true;
    }

    /// Checks the VAT status.
    void dphok() const
    {
        // The two VAT statuses exclude each other. This is a refusal and not a question, unlike
        // the check of the representative.
        if (oFConfig[lVrkIdentOs] && oFConfig[lVrkSkupina95])
            throw Refusal("Současné zaškrtnutí idetifikované osoby k dani i skupiny se vylučuje!", "Daňové přiznání");
    }

    /// Checks the representative; the user may store contradictory data all the same.
    bool danpriznaniok() const
    {
        const QString fault = faultOfRepresentative(oFConfig);
        if (fault.isEmpty())
            return true;
        company.oMsg.Vystraha(fault, "Daňové přizání");
        return company.oMsg.lAnoNe("Přejete si pokračovat v ukládání?", false, caption);
    }

    void storeTables() override
    {
        // The value is present only after validace has returned true.
        m_nonPayer->write(company.db);
        // Only the head office, number 0, keeps its entry in the list of branches named after the
        // company; a branch leaves that entry alone.
        if (oFConfig[nVrkPobocka] == 0)
            aktual_pobo();
        giveFirstBankAccountItsNumber();
    }

    /// A new company's own bank account, which has no number yet, takes the one of the company's bank details, so
    /// that the first invoice says where to pay.
    void giveFirstBankAccountItsNumber() const
    {
        // Nothing happens when the details have no number, when there is no account, when the
        // first one in order of uct already has a number, or when another account already carries
        // this number, which would otherwise be listed twice.
        const QString number = oFConfig[cVrkUcet].trimmed();
        const auto first = company.db.first(Query(Banucty::table()).orderBy(Banucty::uct));
        if (number.isEmpty() || !first || !(*first)[Banucty::ucet].isEmpty() ||
            company.db.exists(Banucty::ucet == number))
            return;
        Record account = *first;
        account.set(Banucty::ucet, number).set(Banucty::iban, oFConfig[cVrkIBAN]).set(Banucty::bic, oFConfig[cVrkBIC]);
        // A blank bank name must not wipe out the name that the account already has.
        if (!oFConfig[cVrkBanka].trimmed().isEmpty())
            account.set(Banucty::nazev, oFConfig[cVrkBanka]);
        company.db.update(account);
    }

    /// Names the head office in the list of branches after the company.
    void aktual_pobo() const
    {
        // The stored record is the starting point, so its other columns survive the update; only
        // when there is none is a new record inserted.
        const auto stored = company.db.first(Cispobo::pobocka == 0);
        Record headOffice = stored.value_or(Record(Cispobo::table()));
        headOffice.set(Cispobo::nazev, oFConfig[cVrkFirma]);
        if (stored)
            company.db.update(headOffice);
        else
            company.db.insert(headOffice);
    }

    // Filled by validace and consumed by storeTables. Empty means that validace has not run yet or
    // that the user refused a necessary change.
    std::optional<NonPayerChanges> m_nonPayer;
};

} // namespace

std::unique_ptr<SettingsDialog> cfg_fir(Aplikace& oApp)
{
    return std::make_unique<frmCfg_fir>(oApp);
}

} // namespace kolt
