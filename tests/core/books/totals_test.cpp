/*
 * Checks the totals of an invoice against amounts computed by hand. Most of the checks are data: a
 * header, rows and the expected fields are short texts, read into records by the columns' own
 * types, run through the computation and compared field by field. The fixture stores the
 * discounts, partners, currency and country rates that these texts refer to, so a changed entry
 * there changes expected amounts here. The last tests call the spreading of a rounding difference
 * and the bare computation without a company.
 */
#include "books/totals/document_totals.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/references.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

/// Reads "field=value field=value".
std::vector<std::pair<const ColumnInfo*, Value>> fieldsIn(const Table& table, const QString& text)
{
    // Words are parted by blanks, so a value can't contain one; it may contain "=", as everything
    // after the first one is taken. A field that the table lacks stops the test, so a misspelt
    // name can't pass unnoticed.
    std::vector<std::pair<const ColumnInfo*, Value>> fields;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const ColumnInfo* info = table.find(word.section('=', 0, 0));
        KOLT_ASSERT(info);
        fields.emplace_back(info, Value::fromPlain(info->shape.type, word.section('=', 1)));
    }
    return fields;
}

Record recordOf(const Table& table, const QString& text)
{
    Record record(table);
    for (const auto& [info, value] : fieldsIn(table, text))
        record.setValue(info->column, value);
    return record;
}

// `expected` names just the fields that the case is about; what it leaves out isn't compared.
// `spreadByWeight` chooses where the difference between the rounded total and its parts goes.
struct Case {
    const char* name;
    const char* header;
    QStringList rows;
    const char* expected;
    bool spreadByWeight = false;
};

// In the first case 1000 and 0.5 are summed before the tax is taken: 21 % of 1000.5 is 210.105, so
// 210.11. A row without a rate joins the zero slot, 3 + 2 = 5, while OS has its own. Gross prices
// go the other way: 1000 / 1.21 gives 826.45, and the tax is the remaining 173.55. An advance is
// taken off the base before the tax: 3000 - 1000 leaves 2000, with 420 of tax.
const std::vector<Case> cases{
    {"net prices",
     "",
     {"dan=21 kcs=1000", "dan=21 kcs=0.5", "dan=12 kcs=99.99", "dan=OS kcs=7", "kcs=3", "dan=0 kcs=2"},
     "zaklad22=1000.5 dan22=210.11 zaklad5=99.99 dan5=12 zakladosv=7 zaklad0=5 kcs=1334.6 castka=1334.6"},
    {"gross prices",
     "lsdph=1",
     {"dan=21 kcs=1000", "dan=12 kcs=0.14"},
     "zaklad22=826.45 dan22=173.55 zaklad5=0.12 dan5=0.02 kcs=1000.14"},
    {"a type without VAT", "ex=U1 lsdph=1", {"dan=21 kcs=1000"}, "zaklad22=1000 dan22=0 kcs=1000"},
    {"rates by the date of supply",
     "uskut=2023-12-31",
     {"dan=15 kcs=100", "dan=10 kcs=200", "dan=12 kcs=400"},
     "zaklad5=100 dan5=15 zaklad3=200 dan3=20 zaklad0=400 kcs=735"},
    {"former rates at their own percentage",
     "vicesazeb=1",
     {"dan=15 kcs=100", "dan=10 kcs=200", "dan=12 kcs=400"},
     "zaklad5=500 dan5=63 zaklad3=200 dan3=20 zaklad0=0 kcs=783"},
    {"a credit note", "dobropis=1", {"dan=21 kcs=-1000.5", "dan=15 kcs=-100"}, "dan22=-210.11 dan5=-15 kcs=-1325.61"},
    {"a set counts once", "", {"id=1 idsada=1 dan=21 kcs=100", "id=2 idsada=1 dan=21 kcs=60"}, "kcs=121"},
    {"EU rates",
     "ex=EU kodsazeu=XX",
     {"dan=20 kcs=100", "dan=10 kcs=200", "dan=5,5 kcs=300", "dan=21 kcs=50"},
     "dan22=20 zaklad5=500 dan5=36.5 zaklad0=50 kcs=706.5"},

    {"a typed percentage",
     "prirazkat=PROP prirazkapr=-10",
     {"dan=21 kcs=1000", "dan=21 kcs=500 zamezslevu=1"},
     "zaklad22=1400 dan22=294 prirazkaab=-100"},
    {"a typed amount comes out exactly",
     "prirazkat=ABSP prirazkaab=-100",
     {"dan=21 kcs=1000", "dan=12 kcs=1000", "dan=os kcs=1000"},
     "zaklad22=966.66 zaklad5=966.67 zakladosv=966.67 prirazkaab=-100 prirazkapr=-3.33"},
    {"a typed amount waits for rows", "prirazkat=ABSP prirazkaab=-100", {}, "prirazkaab=-100 kcs=0"},
    {"the partner's discount", "icoodb=OWN", {"dan=21 kcs=10000"}, "zaklad22=9500 prirazkapr=-5 prirazkat=PROC"},
    {"the group's entry beats the general one", "icoodb=MEMBER", {"dan=21 kcs=10000"}, "zaklad22=9700 prirazka=G"},
    {"the general entry", "", {"dan=21 kcs=10000"}, "zaklad22=9900 prirazka=A"},
    {"an entry out of range is dropped",
     "prirazkat=PROC prirazkapr=-1",
     {"dan=21 kcs=100"},
     "zaklad22=100 prirazkapr=0"},

    {"cash rounding stays outside VAT",
     "foruhr=CASH",
     {"dan=21 kcs=100.4"},
     "zaklad22=100.4 dan22=21.08 zaklad0=-0.48 zaokzak0=-0.48 zaokrouh=-0.48 kcs=121",
     true},
    {"rounding before November 2003",
     "foruhr=CASH datum=2003-10-31",
     {"dan=21 kcs=100.4"},
     "zaklad0=0 zaokrouh=-0.48 kcs=121"},

    {"rows in the currency",
     "mena=EUR kurz=25.125 radkycizi=1",
     {"dan=21 kcs=100.1"},
     "zaklad22c=100.1 dan22c=21.02 castka=121.12 zaklad22=2515.01 dan22=528.15 zaklad0=-0.02 kcs=3043.14"},
    {"the same, spread by weight",
     "mena=EUR kurz=25.125 radkycizi=1",
     {"dan=21 kcs=100.1"},
     "zaklad22=2514.99 dan22=528.15 zaklad0=0 zaokrouh=-0.02 kcs=3043.14",
     true},
    {"rows in crowns",
     "mena=EUR kurz=24",
     {"dan=21 kcs=1000"},
     "zaklad22c=41.67 dan22c=8.75 castka=50.42 zaklad22=1000.08 dan22=210.02 kcs=1210.08 prirazkaab=0"},
    {"a currency quoted by hundreds", "mena=XXX kurz=6.5 radkycizi=1", {"dan=os kcs=2000"}, "castka=2000 kcs=130"},

    {"an advance on net prices",
     "zaloha22c=1000 zaldan22c=210 zalohacast=1210 zalohakcs=1210",
     {"dan=21 kcs=3000"},
     "zaklad22=3000 zakzal22=2000 dan22=420 kcs=2420 zakladkcs=3630"},
    {"an advance on gross prices",
     "lsdph=1 zaloha22c=1000 zaldan22c=210",
     {"dan=21 kcs=3630"},
     "zaklad22=3000 zakzal22=2000 dan22=420 kcs=2420 prirazkaab=0"},
    {"an advance at the former rate",
     "vicesazeb=1 zaloha5c=100 zaldan5c=15",
     {"dan=12 kcs=400", "dan=15 kcs=100"},
     "zakzal5=400 dan5=48"},
    {"an advance at another exchange rate",
     "mena=EUR kurz=25 radkycizi=1 zaloha22c=40 zaldan22c=8.4 zaloha22=960",
     {"dan=21 kcs=100"},
     "castka=72.6 zaklad22=2500 zakzal22=1500 dan22=315 kcs=1815"},
};

struct InvoiceTotals : testing::Test, TestCompany {
    InvoiceTotals()
    {
        // The two list entries hold from 5000 up and within 2026. Cases with smaller sums
        // therefore get no discount from them; those of 10 000 do.
        const QString valid = " rucni=1 mnod=5000 mndo=99999 termod=2026-01-01T00:00:00 termdo=2027-01-01T00:00:00";
        db.insert(recordOf(Cisslev::table(), "prirazka=A proc=-1" + valid));
        // For MEMBER both entries fit: this one gives 10 000 - 300 = 9700, the general one would
        // give 9900.
        db.insert(recordOf(Cisslev::table(), "prirazka=G castka=-300 grupa=G n_co=1" + valid));
        db.insert(recordOf(Cisico::table(), "ico=OWN skontoano=1 skontopr=-5"));
        db.insert(recordOf(Cisico::table(), "ico=MEMBER grupa=G"));
        db.insert(recordOf(Cisuhr::table(), "foruhr=CASH hotovost=1"));
        // The rate is for 100 units, so 2000 at 6.5 make 130 crowns. The 7 kept here is the rate
        // for days before the first listed one.
        db.insert(recordOf(Kurzy::table(), "mena=XXX mnozstvi=100 devizy=7"));
        // The country's reduced rates share one slot: 200 at 10 % and 300 at 5.5 % give a base of
        // 500 and a tax of 20 + 16.5 = 36.5. A rate it doesn't have, such as 21, goes to the zero
        // slot without tax.
        db.insert(recordOf(Cissazeu::table(), "kod2=XX zakladni=20 snizena=10,5.5"));
    }

    static Record invoiceOf(const QString& fields)
    {
        // The case's fields are set after these and so override them, as the cases with an earlier
        // date or another currency need.
        return recordOf(Poh1::table(), "datum=2026-03-10 uskut=2026-03-10 ex=D1 mena=CZK kurz=1 " + fields);
    }
};

TEST_F(InvoiceTotals, MatchTheHandComputedOnesAndStayWhenRecomputed)
{
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Set for every case, as the company is shared by the whole loop. At 25.125 the parts
        // 2515.01 + 528.15 exceed the total 3043.14 by 0.02: without the spreading the zero slot
        // takes -0.02, with it the base becomes 2514.99.
        company.oFConfig.set(lVrkZaokrRozdil, each.spreadByWeight);
        Record invoice = invoiceOf(each.header);
        Records rows;
        for (const QString& row : each.rows)
            rows.push_back(recordOf(Poh1r::table(), row));

        AppKody::vypfakturu(company, invoice, rows);
        for (const auto& [info, value] : fieldsIn(Poh1::table(), each.expected))
            EXPECT_EQ(invoice.value(info->column), value) << info->name.toStdString();

        // The computed invoice goes in again with the same rows, as when a saved one is reopened.
        // A discount or a rounding counted twice would show in the whole record, including fields
        // that the case doesn't name.
        Record again = invoice;
        AppKody::vypfakturu(company, again, rows);
        EXPECT_EQ(again, invoice);
    }
}

TEST_F(InvoiceTotals, OfACreditNoteMirrorAnAbsoluteDiscountToTheHeller)
{
    Record invoice = invoiceOf("prirazkat=ABSP prirazkaab=-1000");
    AppKody::vypfakturu(company, invoice, {recordOf(Poh1r::table(), "dan=21 kcs=30000")});
    // The credit note starts from the computed invoice, so its discount is the stored one and only
    // the row's sign differs.
    Record creditNote = invoice;
    AppKody::vypfakturu(company, creditNote, {recordOf(Poh1r::table(), "dan=21 kcs=-30000")}, DiscountSource::Stored);
    EXPECT_EQ(creditNote[Poh1::kcs], -invoice[Poh1::kcs]);
}

TEST_F(InvoiceTotals, TakeTheListedRateOfTheDay)
{
    const Id currency = db.first(Kurzy::mena == "XXX")->id();
    for (const char* rate : {"datum=2026-03-02 devizy=6.1", "datum=2026-03-09 devizy=6.2"})
        db.insert(recordOf(Kurzyr::table(), rate).set(Kurzyr::id_hlava, currency));
    // The latest rate not after the day holds: the 8th still has that of the 2nd, the 9th its own,
    // the 1st falls back to the currency's 7, and an unknown currency gives 0.
    EXPECT_EQ(AppKody::dejkurz(company, "XXX", {2026, 3, 8}), 6.1_d);
    EXPECT_EQ(AppKody::dejkurz(company, "XXX", {2026, 3, 9}), 6.2_d);
    EXPECT_EQ(AppKody::dejkurz(company, "XXX", {2026, 3, 1}), 7);
    EXPECT_EQ(AppKody::dejkurz(company, "???", {2026, 3, 1}), 0);
}

TEST(RoundingDifference, IsSpreadByWeightWithItsTaxAndAlwaysAddsUp)
{
    const SlotAmounts weights{{100, 0, -100, 200, 0}};
    // The weights count by their absolute value, 400 in all. The first slot gets 0.12 untaxed, the
    // third 0.12, split into 0.11 and 0.01 of tax, and the fourth the remaining 0.25, split into
    // 0.21 and 0.04. Together that is 0.49 again.
    const Breakdown parts = AppKody::halire(0.49_d, weights, {21, 12, 0}, {.byWeight = true});
    EXPECT_EQ(parts, (Breakdown{{{0.12_d, 0, 0.11_d, 0.21_d, 0}}, {{0, 0, 0.01_d, 0.04_d, 0}}}));
    // A half goes away from zero for negative amounts too: -10.25 lies midway between -10 and
    // -10.5. A step of zero rounds to hellers.
    EXPECT_EQ(AppKody::Desetniky(-10.25_d, RoundTo::Halves), -10.5_d);
    EXPECT_EQ(AppKody::Desetniky(10.255_d, RoundTo(0)), 10.26_d);
}

TEST(OneRate, TakesTheReducedAdvanceFromTheBasicSlot)
{
    // With both rates equal the rows all lie in the basic slot, so the 400 of the reduced advance
    // must be taken there: 1000 - 400 = 600, and 17.5 % of it is 105.
    TotalsProfile profile{.rates = {17.5_d, 17.5_d, 0}};
    profile.advances.base[Slot::Reduced] = 400;
    const Totals totals = computeTotals({{VatCode(17.5_d), 1000}}, profile);
    EXPECT_EQ(totals.home.remaining, (Breakdown{{{0, 0, 0, 600, 0}}, {{0, 0, 0, 105, 0}}}));
}

} // namespace
} // namespace kolt
