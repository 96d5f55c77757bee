#include "books/jobs/job_sources.h"

#include "books/currency.h"
#include "books/jobs/job_calculation.h"
#include "books/vat/vat_code.h"
#include "company/company.h"
#include "company/keys/jobs.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/payables.h"
#include "schema/payroll.h"
#include "schema/stock.h"
#include "store/database.h"

#include <functional>
#include <numeric>
#include <tuple>

namespace kolt {

namespace {

const Term zero = Term(Decimal(0));
const Term noText = Term(QString());

/// How one query reads a source: what names the job, and the terms of a row.
struct SourceQuery {
    Query query; ///< every row of the source that names a job
    std::function<Filter(const QString&)> ofJob;
    Term job;
    Term document;
    Term row;
    Term date;
    Term amount;
    /// The day of the accounting case, where it is not the date.
    std::optional<Term> caseDate = std::nullopt;
    Term doklad = noText;
    Term partner = noText;
    Term text = noText;
    Term quantity = zero;
    Term rateCode = noText;
    Term kind = Term(0);
    /// The document lies in a closed period.
    Term closed = Term(false);
    /// Stock issues valued at their selling amount, which C++ converts and raises by the surcharge.
    bool atSellingPrice = false;
    /// What the detail pages show of a row, by the names of their columns.
    std::vector<std::pair<QString, Term>> shown = {};
    /// Where the query's rows stand on one day among those of the source's other queries; the rows of queries of one
    /// place go by their ids, as if one query had read them.
    int place = 0;
};

SourceQuery stockIssues(Company& company, bool services)
{
    Filter kinds = services ? Filter(Sklpohr::typ == TypKarty::Sluzba)
                            : oneOf(Sklpohr::typ, {int(TypKarty::Zbozi), int(TypKarty::Ostatni), int(TypKarty::Cenik)});
    const bool atSellingPrice = company[lVrkZakKcProd];
    return {
        .query = Query(Sklpohr::table())
                     .join(Sklpoh::table(), Sklpoh::id == Sklpohr::id_hlava)
                     .leftJoin(Sklkarta::table(), Sklkarta::id == Sklpohr::idkarta)
                     .where(Sklpoh::pv == "V" && kinds),
        .ofJob = [](const QString& job) { return Sklpohr::zakazka == job; },
        .job = Sklpohr::zakazka,
        .document = Sklpohr::id_hlava,
        .row = Sklpohr::id,
        .date = Sklpoh::datum,
        .amount = atSellingPrice ? Term(Sklpohr::kcrad) : Term(Sklpohr::cenarad),
        .doklad = Sklpoh::doklad,
        .partner = Sklpoh::firma,
        .text = Sklpohr::oznaceni,
        .quantity = Sklpohr::pocetpj,
        .rateCode = Sklkarta::dphz,
        .closed = Sklpoh::stara,
        .atSellingPrice = atSellingPrice,
        .shown = {{"typ", Sklpohr::typ},
                  {"oznaceni", Sklpohr::oznaceni},
                  {"nazev", Sklpohr::nazevz},
                  {"dan", Sklpohr::dan},
                  {"vyfak", Sklpohr::vyfak},
                  {"faktura", Sklpohr::faktura},
                  {"oscislo", Sklpohr::oscislo},
                  {"zrusen", choose(Filter(Sklpohr::stornovano) || Sklpohr::id_storno != 0 || Sklpoh::id_storno != 0,
                                    Term(true), Term(false))}},
    };
}

Term basesOf(const Column<Decimal>& exempt, const Column<Decimal>& zero, const Column<Decimal>& reduced,
             const Column<Decimal>& basic, const Column<Decimal>& secondReduced)
{
    return Term(exempt) + zero + reduced + basic + secondReduced;
}

/// The kinds of the invoice rows that a job counts: not the sets and kits, whose parts are rows of their own.
Filter countedKinds(const Column<int>& typ)
{
    return oneOf(typ, {int(TypKarty::Text), int(TypKarty::Zbozi), int(TypKarty::Sluzba), int(TypKarty::Ostatni),
                       int(TypKarty::Cenik)});
}

/// A received invoice's counted rows, for which `Zav1r::id_hlava` stands for the invoice.
Filter countedRowsOf(const Term& invoice)
{
    return Zav1r::id_hlava == invoice && countedKinds(Zav1r::typ);
}

/// The goods receipt of a row, else of its invoice. What a receipt brought in is counted at the receipt, unless the
/// company counts it at the invoice too.
Filter receiptCounted(Company& company, const Term& receipt)
{
    return company[lVrkZakExFak] ? Filter() : receipt == "";
}

/// As the rows of issued invoices: each row of a received invoice names its own job, or leaves it to its invoice's.
SourceQuery receivedInvoiceRows(Company& company, bool ofAnotherJob)
{
    const Term job = ofAnotherJob ? Term(Zav1r::zakazka) : Term(Zav1::zakazka);
    const Term rowsJob = choose(Zav1r::zakazka == "", Zav1::zakazka, Zav1r::zakazka);
    const Term receipt = choose(Zav1r::prijemka == "", Zav1::prijemka, Zav1r::prijemka);
    return {
        .query = Query(Zav1r::table())
                     .join(Zav1::table(), Zav1::id == Zav1r::id_hlava)
                     .where(countedKinds(Zav1r::typ) && receiptCounted(company, receipt) &&
                            (ofAnotherJob ? Zav1r::zakazka != "" && Zav1r::zakazka != Zav1::zakazka
                                          : Zav1::zakazka != "" && rowsJob == Zav1::zakazka)),
        .ofJob = [job](const QString& number) { return job == number; },
        .job = job,
        .document = Zav1r::id_hlava,
        .row = Zav1r::id,
        .date = Zav1::datum,
        .amount = Zav1r::kcrad,
        .caseDate = choose(Zav1::pripad == Date(), Zav1::datum, Zav1::pripad),
        .doklad = Zav1::doklad,
        .partner = Zav1::nazdod,
        .text = Zav1r::oznaceni,
        .quantity = Zav1r::pocetnj,
        .closed = Zav1::stara,
        .shown = {{"typ", Zav1r::typ},
                  {"oznaceni", Zav1r::oznaceni},
                  {"nazev", Zav1r::nazev},
                  {"dan", Zav1r::dan},
                  {"prijemka", receipt},
                  {"objednavka", choose(Zav1r::objednavka == "", Zav1::cisobjed, Zav1r::objednavka)},
                  {"oscislo", Zav1r::oscislo},
                  {"zaplaceno", Zav1::zaplaceno},
                  {"dobropis", Zav1::dobropis}},
    };
}

/// An invoice without counted rows counts by its bases.
SourceQuery receivedInvoicesWithoutRows(Company& company)
{
    return {
        .query = Query(Zav1::table())
                     .where(Zav1::zakazka != "" && receiptCounted(company, Zav1::prijemka) &&
                            !exists(Query(countedRowsOf(Zav1::id)))),
        .ofJob = [](const QString& job) { return Zav1::zakazka == job; },
        .job = Zav1::zakazka,
        .document = Zav1::id,
        .row = Zav1::id,
        .date = Zav1::datum,
        .amount = basesOf(Zav1::zakladosv, Zav1::zaklad0, Zav1::zaklad5, Zav1::zaklad22, Zav1::zaklad3),
        .caseDate = choose(Zav1::pripad == Date(), Zav1::datum, Zav1::pripad),
        .doklad = Zav1::doklad,
        .partner = Zav1::nazdod,
        .text = Zav1::predmet,
        .closed = Zav1::stara,
        .shown = {{"nazev", Zav1::predmet},
                  {"prijemka", Zav1::prijemka},
                  {"objednavka", Zav1::cisobjed},
                  {"zaplaceno", Zav1::zaplaceno},
                  {"dobropis", Zav1::dobropis}},
        .place = 1,
    };
}

/// Lines that pay a paired document or a goods receipt are counted there.
SourceQuery cashLines(const QString& pv)
{
    return {
        .query = Query(Pokladr::table())
                     .join(Poklad::table(), Poklad::id == Pokladr::id_hlava)
                     .where(Poklad::pv == pv && (!Filter(Pokladr::sparovano) || Pokladr::sparevid == "") &&
                            Pokladr::prijemka == ""),
        .ofJob = [](const QString& job) { return Pokladr::zakazka == job; },
        .job = Pokladr::zakazka,
        .document = Pokladr::id_hlava,
        .row = Pokladr::id,
        .date = Poklad::zaplaceno,
        .amount = Term(Pokladr::kcs) - Pokladr::dan5 - Pokladr::dan22 - Pokladr::dan3,
        .doklad = Poklad::doklad,
        .partner = Poklad::kdo,
        .text = Pokladr::poznamka,
        .closed = Poklad::stara,
        .shown = {{"uct", Poklad::uct}, {"variabil", Pokladr::variabil}},
    };
}

SourceQuery generalDocuments()
{
    return {
        .query = Query(Uct5r::table())
                     .join(Uct5::table(), Uct5::id == Uct5r::id_hlava)
                     .where(oneOfTexts(Uct5::pv, {"V", "N"}) && (!Filter(Uct5r::sparovano) || Uct5r::sparevid == "")),
        .ofJob = [](const QString& job) { return Uct5r::zakazka == job; },
        .job = Uct5r::zakazka,
        .document = Uct5r::id_hlava,
        .row = Uct5r::id,
        // A document outside the VAT records may have no day of the supply: its own date decides.
        .date = choose(Uct5::uskut == Date(), Uct5::datum, Uct5::uskut),
        .amount = Term(Uct5r::kcs) - Uct5r::dan5 - Uct5r::dan22 - Uct5r::dan3,
        .doklad = Uct5::doklad,
        .partner = Uct5::kdo,
        .text = Uct5r::poznamka,
        .closed = Uct5::stara,
        .shown = {{"pv", Uct5::pv}, {"variabil", Uct5r::variabil}},
    };
}

/// The wage costs of the payroll closings, each row for its job.
SourceQuery payrollClosings()
{
    return {
        .query = Query(Mzd6r::table()).join(Mzd6::table(), Mzd6::id == Mzd6r::id_hlava),
        .ofJob = [](const QString& job) { return Mzd6r::zakazka == job; },
        .job = Mzd6r::zakazka,
        .document = Mzd6r::id_hlava,
        .row = Mzd6r::id,
        .date = Mzd6::datum,
        .amount = Mzd6r::kcs,
        .doklad = Mzd6::doklad,
        .text = choose(Mzd6r::obsah == "", Mzd6::obsah, Mzd6r::obsah),
        .closed = Mzd6::stara,
        .shown = {{"datzaver", Mzd6::datzaver},
                  {"mesic", Mzd6::mesic},
                  {"rok", Mzd6::rok},
                  {"variabil", Mzd6::variabil}},
    };
}

/// A row names its own job, or leaves it to its invoice's. The rows that name another job than their invoice are
/// read apart from those that count for their invoice's job, so that an index finds one job's rows either way: as one
/// condition, the rows that leave the job to their invoice would be looked for among every row that names no job.
SourceQuery issuedInvoiceRows(bool ofAnotherJob)
{
    const Term job = ofAnotherJob ? Term(Poh1r::zakazka) : Term(Poh1::zakazka);
    // Which job a row counts for; so compared, it lets no index of the rows lead.
    const Term rowsJob = choose(Poh1r::zakazka == "", Poh1::zakazka, Poh1r::zakazka);
    return {
        .query = Query(Poh1r::table())
                     .join(Poh1::table(), Poh1::id == Poh1r::id_hlava)
                     .where(ofAnotherJob ? Poh1r::zakazka != "" && Poh1r::zakazka != Poh1::zakazka
                                         : Poh1::zakazka != "" && rowsJob == Poh1::zakazka),
        .ofJob = [job](const QString& number) { return job == number; },
        .job = job,
        .document = Poh1r::id_hlava,
        .row = Poh1r::id,
        .date = Poh1::datum,
        .amount = Poh1r::kcraduct,
        .caseDate = choose(Poh1::pripad == Date(), Poh1::datum, Poh1::pripad),
        .doklad = Poh1::doklad,
        .partner = Poh1::nazodb,
        .text = Poh1r::nazev,
        .quantity = Poh1r::pocet,
        .rateCode = Poh1r::dan,
        .kind = Poh1r::typ,
        .closed = Poh1::stara,
        .shown = {{"typ", Poh1r::typ},
                  {"oznaceni", Poh1r::material},
                  {"dan", Poh1r::dan},
                  {"vydejka", choose(Poh1r::vydejka == "", Poh1::dodlist, Poh1r::vydejka)}},
    };
}

/// An invoice without rows counts by its bases.
SourceQuery issuedInvoicesWithoutRows()
{
    return {
        .query = Query(Poh1::table()).where(Poh1::zakazka != "" && !exists(Query(Poh1r::id_hlava == Poh1::id))),
        .ofJob = [](const QString& job) { return Poh1::zakazka == job; },
        .job = Poh1::zakazka,
        .document = Poh1::id,
        .row = Poh1::id,
        .date = Poh1::datum,
        .amount = basesOf(Poh1::zakladosv, Poh1::zaklad0, Poh1::zaklad5, Poh1::zaklad22, Poh1::zaklad3),
        .caseDate = choose(Poh1::pripad == Date(), Poh1::datum, Poh1::pripad),
        .doklad = Poh1::doklad,
        .partner = Poh1::nazodb,
        .kind = Term(int(TypKarty::Text)),
        .closed = Poh1::stara,
        .shown = {{"vydejka", Poh1::dodlist}},
        .place = 1,
    };
}

std::vector<SourceQuery> queriesOf(Company& company, JobSource source)
{
    switch (source) {
    case JobSource::MaterialIssue:
        return {stockIssues(company, false)};
    case JobSource::ServiceIssue:
        return {stockIssues(company, true)};
    case JobSource::ReceivedInvoice:
        return {receivedInvoiceRows(company, false), receivedInvoiceRows(company, true),
                receivedInvoicesWithoutRows(company)};
    case JobSource::CashExpenditure:
        return {cashLines("V")};
    case JobSource::GeneralDocument:
        return {generalDocuments()};
    case JobSource::Payroll:
        return {payrollClosings()};
    case JobSource::IssuedInvoice:
        return {issuedInvoiceRows(false), issuedInvoiceRows(true), issuedInvoicesWithoutRows()};
    case JobSource::CashReceipt:
        return {cashLines("P")};
    }
    return {};
}

/// The terms that a selling price needs beside the row's: the note's currency, rate and surcharge.
const Terms sellingTerms{Sklpoh::mena, Sklpoh::kurz, Sklpoh::prirazkapr, Sklpohr::zamezslevu};

/// The row's selling amount in crowns, raised by the note's surcharge unless the row takes none.
Decimal atSellingPrice(Company& company, const Decimal& kcrad, const Values& note)
{
    const QString mena = note[0].text();
    const Decimal inCrowns = mena.isEmpty() || mena.compare("CZK", Qt::CaseInsensitive) == 0
                                 ? kcrad
                                 : AppKody::Castka_Cizi_Kc(company, kcrad, mena, note[1].number());
    const Decimal surcharge = note[2].number();
    const Decimal factor = note[3].flag() || surcharge.isZero() ? Decimal(1) : 1 + surcharge / 100;
    return (inCrowns * factor).rounded(2);
}

JobSource kindOfInvoiceRow(int typ)
{
    switch (static_cast<TypKarty>(typ)) {
    case TypKarty::Zbozi:
    case TypKarty::Ostatni:
        return JobSource::MaterialIssue;
    case TypKarty::Sluzba:
        return JobSource::ServiceIssue;
    default:
        return JobSource::IssuedInvoice;
    }
}

} // namespace

namespace {

std::vector<JobSourceRow> readRows(Company& company, JobSource source, const std::optional<QString>& job)
{
    std::vector<JobSourceRow> rows;
    std::vector<int> places; // of each row
    for (const SourceQuery& read : queriesOf(company, source)) {
        Terms terms{read.document,
                    read.row,
                    read.date,
                    read.amount,
                    read.doklad,
                    read.partner,
                    read.text,
                    read.quantity,
                    read.rateCode,
                    read.kind,
                    read.job,
                    read.closed,
                    read.caseDate.value_or(read.date)};
        if (read.atSellingPrice)
            terms.insert(terms.end(), sellingTerms.begin(), sellingTerms.end());
        const std::size_t shownFrom = terms.size();
        if (job)
            for (const auto& [name, term] : read.shown)
                terms.push_back(term);
        const Query query =
            read.query.where(job ? read.ofJob(*job) : read.job != "").orderBy(read.date).orderBy(read.row);
        company.db.forEachRow(query, terms, [&](const Values& values) {
            JobSourceRow row{.source = source,
                             .job = values[10].text(),
                             .document = values[0].integer(),
                             .row = values[1].integer(),
                             .date = values[2].date(),
                             .caseDate = values[12].date(),
                             .amount = values[3].number(),
                             .doklad = values[4].text(),
                             .partner = values[5].text(),
                             .text = values[6].text(),
                             .quantity = values[7].number(),
                             .rate = AppKody::dph2val(values[8].text()),
                             .kind = kindOfInvoiceRow(values[9].integer()),
                             .closed = values[11].flag()};
            if (read.atSellingPrice)
                row.amount = atSellingPrice(company, row.amount, Values(values.begin() + 13, values.begin() + 17));
            if (job)
                for (std::size_t i = 0; i < read.shown.size(); ++i)
                    row.shown.emplace_back(read.shown[i].first, values[shownFrom + i]);
            rows.push_back(std::move(row));
            places.push_back(read.place);
        });
    }
    // By day, then by place and id, as each query reads its rows.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return std::tie(rows[a].date, places[a], rows[a].row) < std::tie(rows[b].date, places[b], rows[b].row);
    });
    std::vector<JobSourceRow> ordered;
    ordered.reserve(rows.size());
    for (const std::size_t at : order)
        ordered.push_back(std::move(rows[at]));
    return ordered;
}

} // namespace

std::vector<JobSourceRow> jobSourceRows(Company& company, JobSource source, const QString& job)
{
    if (job.isEmpty())
        return {};
    return readRows(company, source, job);
}

std::vector<JobSourceRow> everyJobSourceRow(Company& company, JobSource source)
{
    return readRows(company, source, std::nullopt);
}

JobBucket bucketOf(const JobSourceRow& row, const Decimal& specialRate)
{
    const bool special = !specialRate.isZero() && row.rate == specialRate;
    switch (row.source) {
    case JobSource::MaterialIssue:
        return special ? JobBucket::Material22 : JobBucket::Material;
    case JobSource::ServiceIssue:
        return special ? JobBucket::Services22 : JobBucket::Services;
    case JobSource::ReceivedInvoice:
        return JobBucket::ReceivedInvoices;
    case JobSource::CashExpenditure:
        return JobBucket::CashPurchases;
    case JobSource::GeneralDocument:
        return JobBucket::GeneralDocuments;
    case JobSource::Payroll:
        return JobBucket::Wages;
    case JobSource::CashReceipt:
        return JobBucket::CashIncome;
    case JobSource::IssuedInvoice:
        break;
    }
    switch (row.kind) {
    case JobSource::MaterialIssue:
        return special ? JobBucket::InvoicedMaterial22 : JobBucket::InvoicedMaterial;
    case JobSource::ServiceIssue:
        return special ? JobBucket::InvoicedServices22 : JobBucket::InvoicedServices;
    default:
        return JobBucket::InvoicedOther;
    }
}

PeriodAmounts periodTotals(const std::vector<JobSourceRow>& rows, Date periodStart, bool ofQuantities)
{
    PeriodAmounts totals;
    for (const JobSourceRow& row : rows)
        (row.date >= periodStart ? totals.current : totals.earlier) += ofQuantities ? row.quantity : row.amount;
    return totals;
}

std::map<QString, JobSums> jobSourceSums(Company& company, const std::vector<JobSource>& sources, Date periodStart,
                                         const std::optional<QString>& job)
{
    std::map<QString, JobSums> sums;
    const Decimal special = jobSpecialRate(company);
    const auto add = [&](JobSourceRow& row, const Decimal& current, const Decimal& earlier) {
        PeriodAmounts& amounts = sums[row.job][bucketOf(row, special)];
        amounts.current += current;
        amounts.earlier += earlier;
    };
    for (const JobSource source : sources) {
        for (const SourceQuery& read : queriesOf(company, source)) {
            // A document of a closed period dated in the current one counts nowhere.
            Query query = read.query.where(read.job != "" && !(read.closed == true && read.date >= periodStart));
            if (job)
                query = query.where(read.ofJob(*job));
            if (read.atSellingPrice) {
                // Each row is converted and rounded on its own, which the database cannot do.
                Terms terms{read.job, read.date, read.amount, read.rateCode};
                terms.insert(terms.end(), sellingTerms.begin(), sellingTerms.end());
                company.db.forEachRow(query.unordered(), terms, [&](const Values& values) {
                    JobSourceRow row{
                        .source = source, .job = values[0].text(), .rate = AppKody::dph2val(values[3].text())};
                    const Decimal amount =
                        atSellingPrice(company, values[2].number(), Values(values.begin() + 4, values.end()));
                    const bool current = values[1].date() >= periodStart;
                    add(row, current ? amount : Decimal(), current ? Decimal() : amount);
                });
                continue;
            }
            const Filter current = read.date >= periodStart;
            const Terms keys{read.job, read.rateCode, read.kind};
            company.db.forEachRow(query.groupBy(keys).unordered(),
                                  {read.job, read.rateCode, read.kind, sumOf(choose(current, read.amount, zero)),
                                   sumOf(choose(current, zero, read.amount))},
                                  [&](const Values& values) {
                                      JobSourceRow row{.source = source,
                                                       .job = values[0].text(),
                                                       .rate = AppKody::dph2val(values[1].text()),
                                                       .kind = kindOfInvoiceRow(values[2].integer())};
                                      add(row, values[3].number(), values[4].number());
                                  });
        }
    }
    return sums;
}

} // namespace kolt
