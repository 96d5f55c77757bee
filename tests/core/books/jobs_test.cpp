/*
 * Checks job accounting from single-record arithmetic up to figures read from stored documents.
 * The first tests fill a record in memory, recompute it and compare fields. The JobSources tests
 * insert stock notes, cash vouchers and invoices into a test company, run a recalculation,
 * evaluation, import or invoice build, and then read the result back. Order matters there: a job's
 * stored amounts change when the recalculation runs, not when a document is inserted, and several
 * tests use that gap. Expected figures follow from the amounts inserted in the same test, so
 * changing one inserted amount usually moves several expectations.
 */
#include "books/invoice/from_job.h"
#include "books/invoice/profile.h"
#include "books/jobs/job_calculation.h"
#include "books/jobs/job_evaluation.h"
#include "books/jobs/job_import.h"
#include "books/jobs/job_recalculation.h"
#include "books/jobs/job_sources.h"
#include "books/jobs/preliminary.h"
#include "books/jobs/realisation.h"
#include "company/business_year.h"
#include "company/keys/defaults.h"
#include "company/keys/jobs.h"
#include "platform/files.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/payables.h"
#include "schema/stock.h"
#include "store/locks.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

TEST(JobCalculation, RoundsTheTotalToWholeCrownsHalvesAwayFromZero)
{
    struct Case {
        Decimal unrounded, total, rounding;
    };
    // The rounding is the total minus the unrounded amount, so adding it to the sum gives the
    // total: 1000.50 + 0.50 = 1001. The negative case tells rounding away from zero from rounding
    // up: -2.5 becomes -3 with -0.5, not -2 with 0.5.
    for (const Case& c : {Case{1000.49_d, 1000, -0.49_d}, Case{1000.50_d, 1001, 0.50_d}, Case{-2.5_d, -3, -0.5_d}}) {
        const Rounded rounded = toWholeCrowns(c.unrounded);
        EXPECT_EQ(rounded.total, c.total) << c.unrounded;
        EXPECT_EQ(rounded.rounding, c.rounding) << c.unrounded;
    }
}

TEST(JobCalculation, AddsTheMarkupOnServicesAndKeepsTheBalance)
{
    Record job(Zak1::table());
    // Services are split over two fields, vykony and xvykony22, and the markup is taken on both:
    // 10 % of 1 234.56 is 123.456, kept as 123.46. Material of 5 000 bears none.
    job.set(Zak1::vykony, 1000).set(Zak1::xvykony22, 234.56_d).set(Zak1::material, 5000).set(Zak1::prirazkapr, 10);
    job.set(Zak1::ztrata, 200).set(Zak1::podil, 50).set(Zak1::fak, 1000).set(Zak1::xf2mat, 300).set(Zak1::xf2ost, 20);
    recomputeJob(job);
    EXPECT_EQ(job[Zak1::prirazka], 123.46_d);
    // 1 234.56 + 5 000 + 123.46 + 200 = 6 558.02
    EXPECT_EQ(job[Zak1::celkem], 6558);
    // The sum of 6 558.02 is rounded down to 6 558, so the rounding is negative.
    EXPECT_EQ(job[Zak1::zaokr], -0.02_d);
    // The wages are podil, 50 %, of 1 234.56 + 200 = 1 434.56, which gives 717.28.
    EXPECT_EQ(job[Zak1::mzdy], 717.28_d); // half of the services and the other costs, without the markup
    // The invoiced parts of the earlier period add up here: xf2mat 300 and xf2ost 20. The balance
    // below takes both this and fak from the rounded total: 6 558 - 1 000 - 320 = 5 238.
    EXPECT_EQ(job[Zak1::xfak], 320);
    EXPECT_EQ(job[Zak1::zus], 6558 - 1000 - 320);

    // Recomputing the same record must replace the derived fields and not add to them. The markup
    // is now -1 234.56, which leaves 5 000 of material and 200 of other costs.
    job.set(Zak1::prirazkapr, -100);
    recomputeJob(job);
    EXPECT_EQ(job[Zak1::celkem], 5200); // a markup of -100 % cancels the services
}

TEST(PreliminaryCalculation, BearsTheSurchargeOnServicesAloneAndRoundsAsAJob)
{
    struct Case {
        Decimal material, services, percent, travel, surcharge, total, rounding;
    };
    // In the first case 12.5 % of 333.33 is 41.66625, rounded to 41.67, and 333.33 + 41.67 is
    // exactly 375, so nothing is left to round. The second has a percentage of 50 but no services,
    // so its surcharge is 0 and the material alone is rounded.
    for (const Case& c : {Case{0, 333.33_d, 12.5_d, 0, 41.67_d, 375, 0}, Case{100.50_d, 0, 50, 0, 0, 101, 0.5_d},
                          Case{100.49_d, 0, 0, 0, 0, 100, -0.49_d}, Case{-10.50_d, 0, 0, 0, 0, -11, -0.5_d}}) {
        Record calculation(Zak2::table());
        calculation.set(Zak2::material, c.material).set(Zak2::vykony, c.services).set(Zak2::prirazkapr, c.percent);
        recomputeCalculation(calculation);
        EXPECT_EQ(calculation[Zak2::prirazka], c.surcharge) << c.services;
        EXPECT_EQ(calculation[Zak2::celkem], c.total) << c.material;
        EXPECT_EQ(calculation[Zak2::zaokr], c.rounding) << c.material;
    }
    Record card(Sklkarta::table());
    card.set(Sklkarta::cenapj0, 10).set(Sklkarta::cenapj3, 30).set(Sklkarta::cenapj6, 60);
    // Groups 3 and 6 find their own price on the card. An empty group, and group 7 for which this
    // card was given no price, fall back to cenapj0, the same price as group 0.
    for (const auto& [group, price] : {std::pair{"3", 30}, {"6", 60}, {"0", 10}, {"", 10}, {"7", 10}})
        EXPECT_EQ(priceForGroup(card, group), price) << group;
}

TEST(JobCalculation, CountsBilledWagesAsInvoiced)
{
    Record job(Zak1::table());
    // Wages of 800 and material of 200 are billed in full. If fmzd were left out of the sum, the
    // job would show 200 invoiced and 800 still to bill.
    job.set(Zak1::mzd, 800).set(Zak1::material, 200).set(Zak1::fmzd, 800).set(Zak1::fmaterial, 200);
    recomputeJob(job);
    const Billing billed = jobBilling(job);
    EXPECT_EQ(billed.invoiced, 1000);
    EXPECT_EQ(billed.remaining, 0);
}

// Fixture with two empty jobs, Z1 and Z2, and two stock cards that differ in their tax rate. The
// helpers insert records straight into the tables, so nothing is computed on the way and a field
// that a helper leaves out keeps its default.
struct JobSources : TestCompany, testing::Test {
    JobSources()
    {
        db.insert(Record(Zak1::table()).set(Zak1::zakazka, "Z1").set(Zak1::datum, company.workingDate()));
        db.insert(Record(Zak1::table()).set(Zak1::zakazka, "Z2").set(Zak1::datum, company.workingDate()));
        // The rate on the card decides which field of the job an issued row lands in: goods on the
        // 21 card go to material, goods on the 12 card to material22.
        card12 = db.insert(Record(Sklkarta::table()).set(Sklkarta::oznaceni, "M12").set(Sklkarta::dphz, "12"));
        card21 = db.insert(Record(Sklkarta::table()).set(Sklkarta::oznaceni, "M21").set(Sklkarta::dphz, "21"));
    }

    // Inserts the head of a stock issue. The day decides the period of its rows. Currency, rate
    // and surcharge matter when rows are counted at their selling price, and the defaults leave
    // such a price as it is.
    Id stockNote(Date day, const QString& currency = {}, Decimal rate = 1, Decimal surcharge = 0)
    {
        return db.insert(Record(Sklpoh::table())
                             .set(Sklpoh::pv, "V")
                             .set(Sklpoh::datum, day)
                             .set(Sklpoh::mena, currency)
                             .set(Sklpoh::kurz, rate)
                             .set(Sklpoh::prirazkapr, surcharge));
    }

    // Adds one row to a note, with both its amount at stock price and its amount at selling price.
    // The job takes the first unless lVrkZakKcProd is set. A row with noDiscount is left out of
    // the note's surcharge.
    void stockRow(Id note, const QString& job, TypKarty kind, Id card, Decimal atStock, Decimal selling = 0,
                  bool noDiscount = false)
    {
        db.insert(Record(Sklpohr::table())
                      .set(Sklpohr::id_hlava, note)
                      .set(Sklpohr::zakazka, job)
                      .set(Sklpohr::typ, kind)
                      .set(Sklpohr::idkarta, card)
                      .set(Sklpohr::cenarad, atStock)
                      .set(Sklpohr::kcrad, selling)
                      .set(Sklpohr::zamezslevu, noDiscount));
    }

    // Inserts a voucher with a single line and returns the voucher's id, which a test needs to
    // close it later. "V" counts as a cost of the job and "P" as cash received. The amount
    // includes the tax, and the job gets it without: 121 with 21 of tax counts as 100. A pairing
    // text also marks the line as paired.
    Id cashLine(const QString& pv, Date paid, const QString& job, Decimal kcs, Decimal tax, const QString& pairing = {})
    {
        const Id voucher = db.insert(
            Record(Poklad::table()).set(Poklad::pv, pv).set(Poklad::zaplaceno, paid).set(Poklad::datum, paid));
        db.insert(Record(Pokladr::table())
                      .set(Pokladr::id_hlava, voucher)
                      .set(Pokladr::zakazka, job)
                      .set(Pokladr::kcs, kcs)
                      .set(Pokladr::dan22, tax)
                      .set(Pokladr::sparovano, !pairing.isEmpty())
                      .set(Pokladr::sparevid, pairing));
        return voucher;
    }

    // Reads the job afresh, so it shows what was stored last. The job must exist, because the
    // result of the search is dereferenced without a check.
    Record job(const QString& number) { return *db.first(Zak1::zakazka == number); }

    // One run fills one side of the period start: with earlier false the plain fields, with
    // earlier true those of the earlier period, such as xmaterial. A test that expects both has to
    // run it twice. Without a filter it takes every job.
    BatchSummary recalculate(bool earlier, const Filter& jobs = {})
    {
        return recalculateJobs(company, Query(Zak1::table()).where(jobs), {DejHRod(company), earlier, std::nullopt});
    }

    Id card12 = 0;
    Id card21 = 0;
    // The two dates lie on either side of the period start, so the same kind of document lands in
    // different fields depending on which one it gets.
    const Date thisYear{2026, 2, 1};
    const Date lastYear{2025, 11, 30};
};

// Each kind of source gets its own amount, so a figure that lands in the wrong field or is counted
// twice shows up in the expectations. The 7 for Z2 would show a leak between jobs.
TEST_F(JobSources, RecalculationFillsEachFieldOfItsPeriod)
{
    const Id note = stockNote(thisYear);
    stockRow(note, "Z1", TypKarty::Zbozi, card21, 100);
    stockRow(note, "Z1", TypKarty::Zbozi, card12, 40);
    stockRow(note, "Z1", TypKarty::Sluzba, card21, 300);
    stockRow(note, "Z2", TypKarty::Zbozi, card21, 7);
    stockRow(stockNote(lastYear), "Z1", TypKarty::Zbozi, card21, 55);
    // Received invoices: one brought in by a goods receipt is counted at the receipt.
    db.insert(Record(Zav1::table()).set(Zav1::zakazka, "Z1").set(Zav1::datum, thisYear).set(Zav1::zaklad22, 1000));
    db.insert(Record(Zav1::table())
                  .set(Zav1::zakazka, "Z1")
                  .set(Zav1::datum, thisYear)
                  .set(Zav1::zaklad22, 999)
                  .set(Zav1::prijemka, "P1"));
    cashLine("V", thisYear, "Z1", 121, 21);
    cashLine("V", thisYear, "Z1", 500, 0, "FP"); // pays a received invoice, which counts already
    cashLine("P", lastYear, "Z1", 242, 42);
    // A general document counts by its row, which names the job itself; the head names none.
    const Id general = db.insert(Record(Uct5::table()).set(Uct5::pv, "N").set(Uct5::datum, thisYear));
    db.insert(Record(Uct5r::table()).set(Uct5r::id_hlava, general).set(Uct5r::zakazka, "Z1").set(Uct5r::kcs, 77));
    const Id invoice = db.insert(Record(Poh1::table()).set(Poh1::zakazka, "Z1").set(Poh1::datum, thisYear));
    db.insert(Record(Poh1r::table())
                  .set(Poh1r::id_hlava, invoice)
                  .set(Poh1r::typ, TypKarty::Zbozi)
                  .set(Poh1r::kcraduct, 600)
                  .set(Poh1r::dan, "21"));
    db.insert(Record(Poh1r::table())
                  .set(Poh1r::id_hlava, invoice)
                  .set(Poh1r::typ, TypKarty::Sluzba)
                  .set(Poh1r::kcraduct, 250)
                  .set(Poh1r::dan, "12"));
    // The text row has no rate and belongs to neither goods nor services, yet it counts in the
    // invoiced total: 600 + 250 + 50 = 900.
    db.insert(
        Record(Poh1r::table()).set(Poh1r::id_hlava, invoice).set(Poh1r::typ, TypKarty::Text).set(Poh1r::kcraduct, 50));
    // Last year's invoice has no rows, so it counts by its base and appears among the other
    // invoiced amounts of the earlier period, xf2ost.
    db.insert(Record(Poh1::table()).set(Poh1::zakazka, "Z1").set(Poh1::datum, lastYear).set(Poh1::zaklad22, 90));

    // The first run stores both jobs and the second only Z1. Z1 has to be read after both, because
    // its total includes the 55 of last year's material that the second run brings in.
    EXPECT_EQ(recalculate(false).stored, 2);
    EXPECT_EQ(recalculate(true, Zak1::zakazka == "Z1").stored, 1);

    const Record z1 = job("Z1");
    EXPECT_EQ(z1[Zak1::material], 100);
    EXPECT_EQ(z1[Zak1::material22], 40);
    EXPECT_EQ(z1[Zak1::xmaterial], 55);
    EXPECT_EQ(z1[Zak1::vykony], 300);
    EXPECT_EQ(z1[Zak1::extfakt], 1000);
    EXPECT_EQ(z1[Zak1::extnak], 100);
    EXPECT_EQ(z1[Zak1::vud], 77);
    // Last year's cash receipt of 242 less 42 of tax. It belongs to the earlier period, so hot
    // stays 0.
    EXPECT_EQ(z1[Zak1::xhot], 200);
    EXPECT_EQ(z1[Zak1::hot], 0);
    EXPECT_EQ(z1[Zak1::fak], 900);
    EXPECT_EQ(z1[Zak1::f2material], 600);
    EXPECT_EQ(z1[Zak1::f2vykony22], 250);
    EXPECT_EQ(z1[Zak1::xf2ost], 90);
    EXPECT_EQ(z1[Zak1::xfak], 90);
    EXPECT_EQ(z1[Zak1::celkem], 100 + 40 + 55 + 300 + 1000 + 100 + 77);
    // The balance takes invoices of both periods and cash received from the total: 1 672 - 900 -
    // 90 - 200 = 482.
    EXPECT_EQ(z1[Zak1::zus], z1[Zak1::celkem] - 900 - 90 - 200);
    EXPECT_EQ(job("Z2")[Zak1::material], 7);

    // The detail page reads the same rows.
    Decimal material;
    for (const JobSourceRow& row : jobSourceRows(company, JobSource::MaterialIssue, "Z1"))
        material += row.amount;
    EXPECT_EQ(material, 100 + 40 + 55);
    // Three rows of this year's invoice and one entry that stands for last year's invoice without
    // rows.
    EXPECT_EQ(jobSourceRows(company, JobSource::IssuedInvoice, "Z1").size(), 4u);
    // The prints leave out what lies in a closed period.
    db.update(Query(Sklpoh::datum == lastYear), {{Sklpoh::stara, Term(true)}});
    // A row of a closed note is still returned, only flagged, so the caller has to filter on
    // closed. Of the three material rows, the one on last year's note is flagged.
    const std::vector<JobSourceRow> rows = jobSourceRows(company, JobSource::MaterialIssue, "Z1");
    EXPECT_EQ(std::ranges::count_if(rows, [](const JobSourceRow& row) { return row.closed; }), 1);
}

TEST_F(JobSources, AnInvoiceRowCountsForItsOwnJobOrElseForItsInvoices)
{
    const auto invoice = [&](const QString& job) {
        return db.insert(Record(Poh1::table()).set(Poh1::zakazka, job).set(Poh1::datum, thisYear));
    };
    const auto row = [&](Id invoice, const QString& job, int amount) {
        return db.insert(Record(Poh1r::table())
                             .set(Poh1r::id_hlava, invoice)
                             .set(Poh1r::zakazka, job)
                             .set(Poh1r::typ, TypKarty::Zbozi)
                             .set(Poh1r::kcraduct, amount)
                             .set(Poh1r::dan, "21"));
    };
    // One invoice names Z1 and the other names no job. The rows then cover the four combinations:
    // no job of its own under either invoice, and a job of its own under either.
    const Id ofZ1 = invoice("Z1");
    const Id unnamed = invoice("");
    const Id first = row(ofZ1, "", 100);
    row(ofZ1, "Z2", 20);
    const Id own = row(unnamed, "Z1", 3);
    row(unnamed, "", 4000); // names no job at all

    // One job's rows, in the order of the rows on one day, whichever names the job.
    std::vector<Id> ids;
    for (const JobSourceRow& read : jobSourceRows(company, JobSource::IssuedInvoice, "Z1"))
        ids.push_back(read.row);
    // The rows come from different invoices of one day and are ordered by row. The row of 20
    // stands on Z1's invoice but names Z2, so it is missing here.
    EXPECT_EQ(ids, (std::vector{first, own}));
    ASSERT_EQ(jobSourceRows(company, JobSource::IssuedInvoice, "Z2").size(), 1u);

    // One job recalculated alone gets what the recalculation of every job gives it.
    recalculate(false, Zak1::zakazka == "Z1");
    // 100 from its own invoice and 3 from the unnamed one. The run over all jobs further down must
    // give the same 103, which shows that the filter limits the jobs and not the rows found for
    // them.
    EXPECT_EQ(job("Z1")[Zak1::f2material], 103);
    recalculate(false);
    EXPECT_EQ(job("Z1")[Zak1::f2material], 103);
    EXPECT_EQ(job("Z2")[Zak1::f2material], 20);
}

// The base of each invoice is 9 000, far from any row amount, so a sum shows at once whether an
// invoice was counted by its rows or by its base.
TEST_F(JobSources, AReceivedInvoiceCountsByItsRowsOrElseByItsBases)
{
    const auto invoice = [&](const QString& number, const QString& job, const QString& receipt = {}) {
        return db.insert(Record(Zav1::table())
                             .set(Zav1::doklad, number)
                             .set(Zav1::zakazka, job)
                             .set(Zav1::datum, thisYear)
                             .set(Zav1::prijemka, receipt)
                             .set(Zav1::zaklad22, 9000));
    };
    const auto row = [&](Id invoice, const QString& job, TypKarty kind, int amount, const QString& receipt = {}) {
        return db.insert(Record(Zav1r::table())
                             .set(Zav1r::id_hlava, invoice)
                             .set(Zav1r::zakazka, job)
                             .set(Zav1r::typ, int(kind))
                             .set(Zav1r::oznaceni, "K" + QString::number(amount))
                             .set(Zav1r::kcrad, amount)
                             .set(Zav1r::prijemka, receipt));
    };
    const Id split = invoice("F1", "Z1");
    const Id own = row(split, "", TypKarty::Zbozi, 100);
    row(split, "Z2", TypKarty::Sluzba, 20);
    row(split, "", TypKarty::Sada, 5000);               // a set, whose parts are rows of their own
    row(split, "", TypKarty::Text, 7, "P1");            // brought in by a goods receipt
    const Id whole = invoice("F2", "Z1");               // no rows: its bases
    row(invoice("F3", "Z2"), "", TypKarty::Komplet, 1); // only a kit: its bases too
    invoice("F4", "Z1", "P2");                          // brought in by a goods receipt

    std::vector<std::pair<Id, Id>> read;
    for (const JobSourceRow& each : jobSourceRows(company, JobSource::ReceivedInvoice, "Z1"))
        read.emplace_back(each.document, each.row);
    // An invoice counted by its base has no row to point at, so it reports its own id as the row
    // too.
    EXPECT_EQ(read, (std::vector<std::pair<Id, Id>>{{split, own}, {whole, whole}}));
    recalculate(false);
    // Z1 gets 100 from the row of F1 and 9 000 from F2. Z2 gets the 20 that names it on F1 and the
    // 9 000 of F3. The set, the row with receipt P1 and the whole of F4 add nothing.
    EXPECT_EQ(job("Z1")[Zak1::extfakt], 100 + 9000);
    EXPECT_EQ(job("Z2")[Zak1::extfakt], 20 + 9000);

    // Counted at the invoices too, what the receipts brought in counts for the jobs of its rows or invoices.
    company.oFConfig.set(lVrkZakExFak, true);
    recalculate(false);
    // The setting adds the row of 7 and the 9 000 of F4. The set of 5 000 stays out even now,
    // since its parts are counted as rows.
    EXPECT_EQ(job("Z1")[Zak1::extfakt], 100 + 7 + 9000 + 9000);
    const std::vector<JobSourceRow> shown = jobSourceRows(company, JobSource::ReceivedInvoice, "Z1");
    ASSERT_EQ(shown.size(), 4u);
    // The second entry is the row of 7 on F1. The receipt's number is looked up among the named
    // values to be shown, and the search must succeed before its text is read.
    const auto receipt =
        std::ranges::find(shown[1].shown, QString("prijemka"), [](const auto& pair) { return pair.first; });
    ASSERT_NE(receipt, shown[1].shown.end());
    EXPECT_EQ(receipt->second.text(), "P1");
    EXPECT_EQ(realisedRowOf(shown[0])->row, own);
}

TEST_F(JobSources, ClosedPeriodDocumentsCountOnlyBeforeThePeriodStart)
{
    cashLine("V", thisYear, "Z1", 100, 0);
    const Id closedNow = cashLine("V", thisYear, "Z1", 40, 0);
    const Id closedEarlier = cashLine("V", lastYear, "Z1", 7, 0);
    // Of the two closed vouchers, the one dated within the period counts in neither run, so its 40
    // appears nowhere. The one dated before the start still counts as earlier, which gives the 7.
    db.update(Query(Poklad::id == closedNow || Poklad::id == closedEarlier), {{Poklad::stara, Term(true)}});
    recalculate(false);
    recalculate(true);
    EXPECT_EQ(job("Z1")[Zak1::extnak], 100);
    EXPECT_EQ(job("Z1")[Zak1::xextnak], 7);
}

TEST_F(JobSources, StockAtSellingPriceIsConvertedAndRaisedByTheSurcharge)
{
    // With this setting the selling price is counted, so the stock price of 1 on the rows must not
    // show in the result.
    company.oFConfig.set(lVrkZakKcProd, true);
    const Id note = stockNote(thisYear, "EUR", 25, 10);
    stockRow(note, "Z1", TypKarty::Zbozi, card21, 1, 10.01_d);
    // 4 EUR at 25 is 100; with the note's surcharge it would be 110.
    stockRow(note, "Z1", TypKarty::Zbozi, card21, 1, 4, true);
    stockRow(stockNote(thisYear, "czk", 1, 0), "Z1", TypKarty::Zbozi, card21, 1, 33);
    recalculate(false);
    // 10.01 EUR at 25 raised by 10 % is 275.275, rounded by itself; the row that bars discounts takes no surcharge.
    EXPECT_EQ(job("Z1")[Zak1::material], 275.28_d + 100 + 33);
}

TEST_F(JobSources, LeavesAJobThatAnotherWorkstationHolds)
{
    stockRow(stockNote(thisYear), "Z1", TypKarty::Zbozi, card21, 100);
    stockRow(stockNote(thisYear), "Z2", TypKarty::Zbozi, card21, 50);
    const std::unique_ptr<Company> other = anotherWorkstation();
    // The locks belong to the other workstation's database, so they are declared after it and
    // released before it goes. They must last until the recalculation has run, or Z1 would be free
    // again.
    Locks held(other->db);
    ASSERT_TRUE(held.tryRecord(Zak1::table(), job("Z1").id()));

    // A held job does not stop the run: Z2 is stored, and Z1 is reported by name and keeps its old
    // amount of 0.
    const BatchSummary summary = recalculate(false);
    EXPECT_EQ(summary.stored, 1);
    ASSERT_EQ(summary.refused.size(), 1u);
    EXPECT_TRUE(summary.refused.front().name.contains("Z1")) << summary.refused.front().name.toStdString();
    EXPECT_EQ(job("Z1")[Zak1::material], 0);
    EXPECT_EQ(job("Z2")[Zak1::material], 50);
}

TEST_F(JobSources, EvaluationCountsARealisedRowByItsMonthsAlone)
{
    // Writes one month's share of a document row into the realisation of Z1. The evidence code
    // says which table the row is in, "VM" for stock issues and "FV" for issued invoices, because
    // ids of different tables can be equal.
    const auto realised = [&](const QString& evidence, Id document, Id row, Date month, Decimal amount) {
        db.insert(Record(Zak1n::table())
                      .set(Zak1n::id_hlava, job("Z1").id())
                      .set(Zak1n::evidence, evidence)
                      .set(Zak1n::id_evid, document)
                      .set(Zak1n::id_evidr, row)
                      .set(Zak1n::datump, month)
                      .set(Zak1n::kcs, amount));
    };
    // Gives the row inserted last, so it has to be called before the next row goes into the same
    // table.
    const auto lastRow = [&](const Table& table) { return db.lastId(table); };
    const Id inPeriod = stockNote({2026, 2, 10});
    stockRow(inPeriod, "Z1", TypKarty::Zbozi, card21, 1000);
    // Realised wholly outside the period: it counts nothing, although its own date lies within.
    realised("VM", inPeriod, lastRow(Sklpohr::table()), {2026, 1, 15}, 300);
    realised("VM", inPeriod, lastRow(Sklpohr::table()), {2026, 4, 10}, 700);
    const Id before = stockNote({2025, 11, 30});
    stockRow(before, "Z1", TypKarty::Zbozi, card21, 500);
    // This row is dated before the period but realised in March, so 200 of its 500 counts. The 40
    // below is not realised and counts by the date of its note.
    realised("VM", before, lastRow(Sklpohr::table()), {2026, 3, 1}, 200);
    stockRow(inPeriod, "Z1", TypKarty::Zbozi, card21, 40);
    // Of an invoice's two rows, only the realised one counts by its months.
    const Id invoice = db.insert(Record(Poh1::table()).set(Poh1::zakazka, "Z1").set(Poh1::datum, thisYear));
    db.insert(Record(Poh1r::table()).set(Poh1r::id_hlava, invoice).set(Poh1r::kcraduct, 100));
    realised("FV", invoice, lastRow(Poh1r::table()), {2026, 3, 5}, 60);
    db.insert(Record(Poh1r::table()).set(Poh1r::id_hlava, invoice).set(Poh1r::kcraduct, 50));

    const std::vector<JobEvaluation> lines =
        evaluateJobs(company, Query(Zak1::table()), {{2026, 2, 1}, {2026, 3, 31}, {2026, 1, 1}, {2026, 12, 31}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].zakazka, "Z1");
    // 0 from the row realised in January and April, 200 from the one realised in March and 40 from
    // the unrealised one.
    EXPECT_EQ(lines[0].sources[int(EvaluatedSource::Material)], Decimal(240));
    // The realised share of 60 takes the place of its row's 100, and the other row counts its 50
    // in full.
    EXPECT_EQ(lines[0].sources[int(EvaluatedSource::IssuedInvoices)], Decimal(110));
    // A source with no rows has no value, which is not the same as zero. The sums below pass over
    // such sources: costs are 240, and the income of the empty job Z2 is 0.
    EXPECT_EQ(lines[0].sources[int(EvaluatedSource::Services)], std::nullopt);
    EXPECT_EQ(lines[0].costs(), 240);
    EXPECT_EQ(lines[1].income(), 0);
}

// A stock document's number, a partner's name and an item's code and name longer than the realisation's fields: the
// record keeps their start, as it always has, and the month opens.
TEST_F(JobSources, RealisationKeepsTheStartOfNamesLongerThanItsFields)
{
    const RealisedRow row{.evidence = "VM",
                          .document = 7,
                          .row = 8,
                          .date = thisYear,
                          .doklad = QString(20, '1'),
                          .zdroj = "Výdejky",
                          .firma = QString(60, 'F'),
                          .oznaceni = QString(30, 'O'),
                          .nazev = QString(100, 'N'),
                          .amount = 500};
    // Opens the month for a row that has no realisation yet. The one record is both returned and
    // stored, as the count at the end confirms.
    const Records history = splitRealisation(db, job("Z1").id(), row, thisYear);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0][Zak1n::evidoklad], QString(10, '1'));
    EXPECT_EQ(history[0][Zak1n::firma], QString(40, 'F'));
    EXPECT_EQ(history[0][Zak1n::oznaceni], QString(22, 'O'));
    EXPECT_EQ(history[0][Zak1n::nazev], QString(40, 'N'));
    EXPECT_EQ(db.count(Query(Zak1n::table())), 1);
}

// Wraps the items in an export document. The type and the items go in as raw markup without
// escaping, which lets a test add or repeat elements. Both are put in by one call of arg, so a
// percent sign with a digit inside them is not taken for a place to fill.
QByteArray jobFile(const QString& items, const QString& type = "3")
{
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KOLTDATA AGENDA=\"Evidence zakázek\">"
                   "<EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>%1</Typ_Exp></EXPORT_INFO>"
                   "<ZAK1><Polozky>%2</Polozky></ZAK1></KOLTDATA>")
        .arg(type, items)
        .toUtf8();
}

TEST_F(JobSources, ImportTakesTypedValuesAndRefusesTheWholeFileOverOne)
{
    company.oFConfig.set(lVrkZakNotDruh, true);
    const JobFile created =
        importJobFile(company, jobFile("<Polozka><Zakazka> Z9 </Zakazka><termin>2026-04-30</termin>"
                                       "<cestovne>10.50</cestovne><material>100</material></Polozka>"));
    // The spaces around the number are dropped, so the job is found as Z9. The import also
    // recomputes the job: 10.50 of travel and 100 of material give 110.50, rounded to 111.
    EXPECT_EQ(created.outcome, JobFile::Imported);
    EXPECT_TRUE(created.lastWasNew);
    EXPECT_EQ(job("Z9")[Zak1::termin], Date(2026, 4, 30));
    EXPECT_EQ(job("Z9")[Zak1::celkem], 111);

    const JobFile refused = importJobFile(
        company,
        jobFile(
            "<Polozka><Zakazka>Z10</Zakazka></Polozka><Polozka><Zakazka>Z9</Zakazka><termin>zítra</termin></Polozka>"));
    EXPECT_EQ(refused.outcome, JobFile::Refused);
    // Z10 stands first in the file and is valid, yet it is not stored, because one bad date
    // further on refuses everything.
    EXPECT_FALSE(db.exists(Zak1::zakazka == "Z10"));
    // A job that the register's save would refuse keeps the file out, an update as much as a new job.
    const JobFile unknown = importJobFile(
        company, jobFile("<Polozka><Zakazka>Z10</Zakazka></Polozka><Polozka><Zakazka>Z9</Zakazka><stred>S9</stred>"
                         "<oscislo>77</oscislo></Polozka>"));
    EXPECT_EQ(unknown.outcome, JobFile::Refused);
    // Both reasons are reported together in one warning headed by the job, so a single attempt
    // shows what has to be corrected.
    EXPECT_EQ(unknown.warnings, QStringList{"Zakázka Z9: Středisko nebylo nalezeno v Seznamu středisek! Pracovník "
                                            "nebyl nalezen v Osobní evidenci!"});
    EXPECT_FALSE(db.exists(Zak1::zakazka == "Z10"));
    EXPECT_EQ(job("Z9")[Zak1::stred], "");
    EXPECT_EQ(importJobFile(company, jobFile("<Polozka><Zakazka>Z10</Zakazka></Polozka>", "2")).outcome,
              JobFile::OtherType);
    // A document type declaration is never read, so no entity of it is expanded.
    EXPECT_EQ(importJobFile(company, "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><KOLTDATA/>").outcome,
              JobFile::NotJobs);
}

// A file that another workstation is importing is left to it, and one that it took away meanwhile is not read: its
// jobs are created once. The file that was taken tells the jobs it created, and goes to the processed folder.
TEST_F(JobSources, ImportLeavesAFileClaimedElsewhereAndMovesOneTaken)
{
    company.oFConfig.set(lVrkZakNotDruh, true);
    const QTemporaryDir folder;
    const QString taken = folder.filePath("z1.xml");
    const QString claimed = folder.filePath("z2.xml");
    writeFile(taken, jobFile("<Polozka><Zakazka>Z31</Zakazka></Polozka>"));
    writeFile(claimed, jobFile("<Polozka><Zakazka>Z32</Zakazka></Polozka>"));
    const std::unique_ptr<Company> other = anotherWorkstation();
    Locks importing(other->db);
    // The import claims a file by its absolute path as a lock name under the jobs table. The test
    // has to take exactly the same name, or the two would not collide.
    ASSERT_TRUE(importing.tryName(Zak1::table(), QFileInfo(claimed).absoluteFilePath()));

    // The results keep the order of the paths given, one for each file, including the one that is
    // gone. A file that cannot be taken does not stop the others.
    const JobImport run = importJobFiles(company, {taken, claimed, folder.filePath("gone.xml")});
    ASSERT_EQ(run.files.size(), 3u);
    EXPECT_EQ(run.files[0].second.outcome, JobFile::Imported);
    EXPECT_EQ(run.files[0].second.added, Ids{job("Z31").id()});
    EXPECT_EQ(run.files[1].second.outcome, JobFile::Refused);
    EXPECT_EQ(run.files[2].second.warnings, QStringList{"Soubor mezitím načetla jiná pracovní stanice."});
    EXPECT_FALSE(db.exists(Zak1::zakazka == "Z32"));
    EXPECT_EQ(run.summary.stored, 1);

    QDir(folder.path()).mkdir("prijate");
    // The folder setting ends with a slash, and the folder must exist before the file is moved.
    // The move goes through although the callback answers false, and it returns no value.
    company.oFConfig.set(cVrkZakImpZ, folder.filePath("prijate") + "/");
    EXPECT_EQ(moveJobFile(company, taken, [](const QString&) { return false; }), std::nullopt);
    EXPECT_TRUE(QFile::exists(folder.filePath("prijate/z1.xml")));
    EXPECT_FALSE(QFile::exists(taken));
}

TEST_F(JobSources, ImportCountsEveryItemForItsPlace)
{
    company.oFConfig.set(lVrkZakNotDruh, true);
    struct Case {
        QString items;
        JobFile::Outcome outcome;
        int lastItem;
    };
    // An item without a number is passed over but still counted, so Z1 in second place gives 2.
    // Items with blank numbers leave lastItem at 0, though the file still counts as a job file. A
    // file where no item has a number element at all is not one.
    for (const Case& c : {
             Case{"<Polozka><popis>x</popis></Polozka><Polozka><Zakazka>Z1</Zakazka></Polozka>", JobFile::Imported, 2},
             Case{"<Polozka><Zakazka> </Zakazka></Polozka><Polozka><Zakazka></Zakazka></Polozka>", JobFile::Imported,
                  0},
             Case{"<Polozka><popis>x</popis></Polozka>", JobFile::NotJobs, 0},
         }) {
        const JobFile file = importJobFile(company, jobFile(c.items));
        EXPECT_EQ(file.outcome, c.outcome) << c.items.toStdString();
        EXPECT_EQ(file.lastItem, c.lastItem) << c.items.toStdString();
    }
    EXPECT_TRUE(db.exists(Zak1::zakazka == "Z1"));
    // A number longer than the field would be cut into another job's.
    const JobFile tooLong = importJobFile(company, jobFile("<Polozka><Zakazka>Z1XXXXXXXXXX</Zakazka></Polozka>"));
    EXPECT_EQ(tooLong.outcome, JobFile::Refused);
    EXPECT_EQ(tooLong.warnings, QStringList{"Číslo zakázky Z1XXXXXXXXXX je delší než 10 znaků."});
    // The number cut to its first ten characters must not exist either, since that could be the
    // number of another job.
    EXPECT_FALSE(db.exists(Zak1::zakazka == "Z1XXXXXXXX"));
}

TEST_F(JobSources, ImportTakesEachValueAsWrittenAndEachJobOnce)
{
    company.oFConfig.set(lVrkZakNotDruh, true);
    // Checks that the items are refused and returns the warnings as one text. Z7 is never stored
    // by these cases, so each starts from the same state and the same number can be used again.
    const auto warnings = [&](const QString& items) {
        const JobFile file = importJobFile(company, jobFile(items));
        EXPECT_EQ(file.outcome, JobFile::Refused) << items.toStdString();
        return file.warnings.join(" | ");
    };
    EXPECT_EQ(warnings("<Polozka><Zakazka>Z7</Zakazka><popis>první</popis></Polozka>"
                       "<Polozka><Zakazka>Z7</Zakazka><popis>druhá</popis></Polozka>"),
              "Zakázka Z7: Tato zakázka již byla zapsána!");
    // Scientific notation is refused rather than read as 1 000. The date that follows has the
    // right form, but February has no 30th day, so the form alone is not enough.
    EXPECT_EQ(warnings("<Polozka><Zakazka>Z7</Zakazka><material>1e3</material></Polozka>"),
              "Zakázka Z7, údaj material: „1e3“ není číslo.");
    EXPECT_EQ(warnings("<Polozka><Zakazka>Z7</Zakazka><termin>2026-02-30</termin></Polozka>"),
              "Zakázka Z7, údaj termin: „2026-02-30“ není skutečný den.");
    // The text is longer than its field and is refused, not shortened. The warning quotes the
    // text, so only its beginning is compared.
    EXPECT_TRUE(warnings("<Polozka><Zakazka>Z7</Zakazka><popis>" + QString(300, 'p') + "</popis></Polozka>")
                    .startsWith("Zakázka Z7, údaj popis: text „ppp"));
    // A value given twice is neither of them, in any letter case, and a number that an empty one stands before too.
    const QString twice = "je v souboru dvakrát, nelze poznat, která z hodnot platí.";
    EXPECT_EQ(warnings("<Polozka><Zakazka>Z7</Zakazka><popis>a</popis><POPIS>b</POPIS></Polozka>"),
              "Zakázka Z7, údaj popis: " + twice);
    // The number itself is in doubt here, so the warning names the item by its position instead of
    // by its job.
    EXPECT_EQ(warnings("<Polozka><Zakazka/><Zakazka>Z7</Zakazka></Polozka>"), "Položka 1, údaj Zakazka: " + twice);
    EXPECT_EQ(warnings("<Polozka><Zakazka>Z7</Zakazka><cestovne>1</cestovne><cestovne>2</cestovne>"
                       "<cestovne>3</cestovne></Polozka>"),
              "Zakázka Z7, údaj cestovne: je v souboru třikrát, nelze poznat, která z hodnot platí.");
    // The type argument closes its element and opens a second one, which gives the file two types,
    // 3 and 2. The file name passed in appears in the warning, as no job can be named.
    const JobFile type = importJobFile(
        company, jobFile("<Polozka><Zakazka>Z7</Zakazka></Polozka>", "3</Typ_Exp><Typ_Exp>2"), "zakazky.xml");
    EXPECT_EQ(type.outcome, JobFile::Refused);
    EXPECT_EQ(type.warnings, QStringList{"Soubor zakazky.xml, EXPORT_INFO, údaj Typ_Exp: " + twice});
    EXPECT_FALSE(db.exists(Zak1::zakazka == "Z7"));
    // What the import does not read may come twice.
    EXPECT_EQ(importJobFile(company, jobFile("<Polozka><Zakazka>Z7</Zakazka><x>1</x><x>2</x></Polozka>")).outcome,
              JobFile::Imported);
}

TEST_F(JobSources, JobInvoiceBillsWhatRemainsOfEachCategory)
{
    Record job(Zak1::table());
    // 50 of the 200 of material is billed already, so 150 remains. The markup of 30 comes from
    // recomputeJob, which must run before the invoice is built.
    job.set(Zak1::material22, 100).set(Zak1::material, 200).set(Zak1::fmaterial, 50).set(Zak1::vykony, 300);
    job.set(Zak1::prirazkapr, 10);
    recomputeJob(job);
    struct Case {
        bool withVat;
        Decimal material;
        QString total;
    };
    // With tax the row prices rise by their own rate: 100 becomes 112, and 150 becomes 181.50. The
    // total stays without tax, 100 + 150 + 300 + 30 = 580, and its label says so.
    for (const Case& c : {Case{false, 150, "Zakázka celkem"}, Case{true, 181.5_d, "Zakázka celkem bez DPH"}}) {
        Record header(Poh1::table());
        header.set(Poh1::lsdph, c.withVat);
        Records rows, payments, sources, retentions, deductions;
        buildFromJob({company, issuedInvoiceProfile(), header, rows, payments, sources, retentions, deductions}, job);
        QStringList lines;
        for (const Record& row : rows)
            lines << row[Poh1r::nazev] + " " + row[Poh1r::dan] + " " + row[Poh1r::cenapjs].toString(2);
        // The rows at the second rate stand apart; the total adds nothing to the invoice.
        EXPECT_EQ(lines, QStringList({"Materiál 12 " + (c.withVat ? Decimal(112) : Decimal(100)).toString(2), "  0.00",
                                      "Materiál 21 " + c.material.toString(2),
                                      "Výkony 21 " + (c.withVat ? Decimal(363) : Decimal(300)).toString(2),
                                      "Přirážka 10,0% 21 " + (c.withVat ? Decimal(36.3_d) : Decimal(30)).toString(2),
                                      "  0.00", c.total + "  580.00"}))
            << lines.join(" | ").toStdString();
        // The total row carries a price but a quantity of zero, so it can be read on the invoice
        // without being charged.
        EXPECT_EQ(rows.back()[Poh1r::pocet], 0);
    }
}

TEST_F(JobSources, JobInvoiceSetsTheSecondRateApartEvenAlone)
{
    Record job(Zak1::table());
    job.set(Zak1::material22, 100);
    recomputeJob(job);
    Record header(Poh1::table());
    Records rows, payments, sources, retentions, deductions;
    buildFromJob({company, issuedInvoiceProfile(), header, rows, payments, sources, retentions, deductions}, job);
    QStringList lines;
    for (const Record& row : rows)
        lines << row[Poh1r::nazev] + " " + row[Poh1r::dan] + " " + row[Poh1r::cenapjs].toString(2);
    // One blank row closes the second rate's block and another stands before the total. Both
    // remain even when no row of the other rate comes between them.
    EXPECT_EQ(lines, QStringList({"Materiál 12 100.00", "  0.00", "  0.00", "Zakázka celkem  100.00"}))
        << lines.join(" | ").toStdString();
}

TEST_F(JobSources, JobInvoiceMarksOnlyTheStockRowsThatTheJobsAmountsHold)
{
    const Id note = stockNote(thisYear);
    stockRow(note, "Z1", TypKarty::Zbozi, card21, 100);
    const Id material = db.lastId(Sklpohr::table());
    stockRow(note, "Z1", TypKarty::Sluzba, card21, 300);
    const Id service = db.lastId(Sklpohr::table());
    recalculate(false);
    // Issued after the recalculation: the job's material keeps 100 of the 140 that its rows give now.
    const Id later = stockNote(thisYear);
    stockRow(later, "Z1", TypKarty::Zbozi, card21, 40);
    const Id laterMaterial = db.lastId(Sklpohr::table());
    // The helper leaves the quantity unset, so the rows get one here, as the marking records a
    // quantity for each. The 40 left at the end shows that row amounts are not multiplied by it.
    db.update(Query(Sklpohr::zakazka == "Z1"), {{Sklpohr::pocetpj, Term(Decimal(2))}});
    db.update(Query(Sklpoh::table()), {{Sklpoh::zakazka, Term(QString("Z1"))}});
    const auto ids = [](const JobAsBuilt& built) {
        std::set<Id> rows;
        for (const auto& [id, quantity] : built.stockRows)
            rows.insert(id);
        return rows;
    };

    const JobAsBuilt first = readJobAsBuilt(company, job("Z1"));
    // A category's rows are taken when they add up to what the job holds. Services match at 300.
    // Material gives 140 against 100, so neither of its rows is taken, not even the one that the
    // 100 came from.
    EXPECT_EQ(ids(first), std::set<Id>{service});
    EXPECT_TRUE(first.unmarkedNotes.empty());
    const Record invoice = Record(Poh1::table()).set(Poh1::zakazka, "Z1").set(Poh1::doklad, "F1");
    writeJobInvoiced(db, invoice, first);
    const auto marks = [&](Id row) { return db.get(Sklpohr::table(), row)[Sklpohr::faktura]; };
    EXPECT_EQ(marks(service), "F1");
    EXPECT_EQ(marks(material), "");
    EXPECT_EQ(marks(laterMaterial), "");
    // The note gets the invoice's number because one of its rows was marked, but vyfaktur stays
    // false while its material row is unmarked. The later note had no row marked and keeps its
    // number empty.
    EXPECT_EQ(db.get(Sklpoh::table(), note)[Sklpoh::cisfak], "F1");
    EXPECT_FALSE(db.get(Sklpoh::table(), note)[Sklpoh::vyfaktur]);
    EXPECT_EQ(db.get(Sklpoh::table(), later)[Sklpoh::cisfak], "");

    // Once the job holds them, the next invoice bills both material rows and marks them.
    recalculate(false);
    const JobAsBuilt second = readJobAsBuilt(company, job("Z1"));
    EXPECT_EQ(ids(second), (std::set<Id>{material, laterMaterial}));
    // The first note already carries an invoice number, so only the later one is listed.
    EXPECT_EQ(second.unmarkedNotes, std::set<Id>{later});
    // The first invoice took 100 of material, and the recalculation raised the job to 140 without
    // losing that. The second bills the 40 that is left but marks both rows, as together they make
    // up the 140.
    EXPECT_EQ(job("Z1")[Zak1::material] - job("Z1")[Zak1::fmaterial], 40);
}

} // namespace
} // namespace kolt
