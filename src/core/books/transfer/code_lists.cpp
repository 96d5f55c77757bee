#include "schema/code_lists.h"
#include "base/bank_account.h"
#include "books/jobs/job_checks.h"
#include "books/jobs/job_document.h"
#include "books/numbering/numbering.h"
#include "books/partners/partner_checks.h"
#include "books/partners/partners.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "schema/assets.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/office.h"
#include "schema/partners.h"

namespace kolt::transfers {

namespace {

using enum PresentRecords;

/// A series that went back to the sender's counter would give its numbers again.
void keepHigherCounters(Company& company, Package& package)
{
    for (Record& series : package[Cisrady::table()]) {
        const auto present = company.db.first(Cisrady::cisrada == series[Cisrady::cisrada]);
        if (present && seriesHasGiven(*present, series[Cisrady::citac]))
            series.copy(*present, {Cisrady::citac});
    }
}

/// The registration numbers of the partners that the folder brings in its partners' table, which is taken after the
/// jobs. The partners' import takes all of them or none, so one that it would refuse leaves every job to the partners
/// that the company holds.
std::set<QString> broughtPartners(Company& company, const Package& package)
{
    const Transfer partners = transfers::partners();
    std::set<QString> brought;
    for (const Record& partner : package[Cisico::table()]) {
        if (!partners.refusals(company, package, partner, {}).isEmpty())
            return {};
        if (!partner[Cisico::ico].isEmpty())
            brought.insert(partner[Cisico::ico]);
    }
    return brought;
}

/// The package's jobs pass the checks of the job register's save, where a customer counts as listed also when the
/// folder brings him.
QStringList refusedIncomingJob(Company& company, const Package& package, const Record& job, const Records&)
{
    return textsOf(refusedJob(company, job, true, broughtPartners(company, package)));
}

/// Saves each incoming job through the job register's own save, which keeps its number and gives it the markup,
/// total and balance that its amounts make.
void storeJobs(Company& company, Package& package, const Progress& progress)
{
    const JobWriting writing{.keepsNumber = true, .broughtPartners = broughtPartners(company, package)};
    storeEach(
        {Zak1::zakazka}, package[Zak1::table()], progress,
        [&](const Record& job) { return textsOf(refusedJob(company, job, true, writing.broughtPartners)); },
        [&](Record& job) { writeJob(company, job, SavedBy::run(), writing); });
}

} // namespace

Transfer codeList(const Table& table)
{
    const Transfer lists[] = {
        {Zak1::table(), 27, {Zak1::zakazka}, Stay},
        {Ces2::table(), 32, {Ces2::spz}, Ask},
        {Ces1::table(), 33, {}, Ask},
        {Posta1::table(), 34, {Posta1::cisjed}, Ask},
        {Posta2::table(), 35, {Posta2::cisjed}, Ask},
        {Posta3::table(), 0, {Posta3::typ}, AreReplaced},
        {Cisdokl::table(), 38, {Cisdokl::druh}, Ask},
        {Cispsc::table(), 40, {Cispsc::psc, Cispsc::misto}, Stay},
        {Uctosn::table(), 43, {Uctosn::ucet}, Stay},
        {Cisstred::table(), 44, {Cisstred::stred}, Ask},
        {Majtri::table(), 47, {Majtri::trida}, AreReplaced},
        {Majsku::table(), 48, {Majsku::skupina}, AreReplaced},
        {Dmaj1::table(), 31, {Dmaj1::invent}, Ask},
        {Cisks::table(), 49, {Cisks::konstsym}, Ask},
        {Cisuhr::table(), 50, {Cisuhr::foruhr}, Ask},
        {Cisfu::table(), 51, {Cisfu::finurad, Cisfu::region}, Stay},
        {.table = Ciscsk::table(),
         .prihr_code = 59,
         .key = {Ciscsk::censkup},
         .present = AreReplaced,
         .unfiltered = true},
        {Cisslev::table(), 60, {Cisslev::prirazka}, Ask},
        {Cissaz::table(), 63, {Cissaz::jkpov}, Ask},
        {Cismj::table(), 64, {Cismj::mer_jed}, Ask},
        {Cisskl::table(), 0, {Cisskl::sklad}, Ask},
        {Ciszbo::table(), 0, {Ciszbo::skuzbo}, Ask},
    };
    // The windows of these lists refuse a second record of one key in these words.
    static const std::map<const Table*, QString> repeatedKeys{
        {&Zak1::table(), "Tato zakázka již byla zapsána!"},
        {&Ces2::table(), "Tato SPZ je již zavedena!"},
        {&Dmaj1::table(), "Toto inventární číslo je již zavedeno!"},
        {&Majtri::table(), "Tato třída majetku je již zavedena!"},
        {&Majsku::table(), "Tato odpisová skupina je již zavedena!"},
    };
    // These lists say in their own words that the package lacks them.
    static const std::vector<const Table*> testedSources{&Zak1::table(), &Cisdokl::table(), &Cispsc::table(),
                                                         &Uctosn::table(), &Cisfu::table()};
    for (Transfer list : lists)
        if (list.table == table) {
            if (std::ranges::count(testedSources, &table) != 0)
                list.imp3_upr = requireSource(table);
            if (const auto repeated = repeatedKeys.find(&table); repeated != repeatedKeys.end())
                list.repeatedKey = repeated->second;
            if (table == Zak1::table()) {
                list.store = storeJobs;
                list.refusals = refusedIncomingJob;
            }
            return list;
        }
    programmingError("no transfer is described for " + table.name());
}

Transfer numberSeries()
{
    return {.table = Cisrady::table(),
            .prihr_code = 37,
            .key = {Cisrady::cisrada},
            .present = Ask,
            .repeatedKey = "Tato číselná řada je již zavedena!",
            .imp3_upr = requireSource(Cisrady::table()),
            .imp2_zauct = keepHigherCounters};
}

Transfer partners()
{
    return {.table = Cisico::table(),
            .prihr_code = 39,
            .key = {Cisico::ico},
            .rows = {{Cisicok::table(), Presence::Required, {Cisicok::kontakt}},
                     {Cisicobu::table(), Presence::Required, {Cisicobu::ucet}}},
            .requireExportRight = requirePersonalDataRight,
            .imp3_upr = requireSource(Cisico::table()),
            .refusals = [](Company& company, const Package& package, const Record& partner, const Records&) {
                QStringList refused;
                if (const std::optional<QString> fault = icoFault(partner[Cisico::ico]))
                    refused << *fault;
                if (const std::optional<QString> fault = priceGroupFault(company.db, partner[Cisico::censkup]))
                    refused << *fault;
                // An account that fails its check digits would take the partner's payments elsewhere.
                for (const Record& account : package[Cisicobu::table()]) {
                    if (account[Cisicobu::id_hlava] != partner.id())
                        continue;
                    if (!account[Cisicobu::ucet].isEmpty())
                        if (const std::optional<QString> fault = bankAccountFault(account[Cisicobu::ucet]))
                            refused << *fault;
                    if (!account[Cisicobu::iban].trimmed().isEmpty())
                        if (const std::optional<QString> fault = ibanFault(account[Cisicobu::iban]))
                            refused << *fault;
                }
                return refused;
            }};
}

} // namespace kolt::transfers
