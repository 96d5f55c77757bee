/*
 * Checks which code a typed VAT rate is stored as in an invoice row, or in which words it is
 * refused, at three places of entry: the grid, the panel and the advance panel. The tests put the
 * typed rate and the row's own type into a fresh row, and acceptRowRate either leaves a code there
 * or raises a refusal, which errorOf returns as text. The last test instead compares the VAT
 * breakdown of an invoice with the rows it was made from.
 */
#include "books/invoice/row_rates.h"
#include "books/invoice/types.h"
#include "books/totals/document_totals.h"
#include "company/keys/vat.h"
#include "schema/invoices.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

// Both dates start as 10 March 2026; a test that needs the rates of another day moves uskut alone.
Record invoiceOf(const QString& vatType)
{
    Record invoice(Poh1::table());
    invoice.set(Poh1::typfa, TypFa::TextovaPoh).set(Poh1::mena, "CZK").set(Poh1::kurz, 1).set(Poh1::ex, vatType);
    return invoice.set(Poh1::datum, {2026, 3, 10}).set(Poh1::uskut, {2026, 3, 10});
}

TEST(RateChecks, ARowTakesOnlyTheRatesOfItsInvoice)
{
    TestCompany test;
    // An accepted rate is expected in its stored form, so 21,0 becomes 21 and OS becomes os. A
    // refusal is given by its beginning only.
    const struct {
        Record invoice;
        QString typed, rowType, outcome;
    } cases[] = {
        {invoiceOf("D1"), "21,0", "", "21"},
        {invoiceOf("D1"), "OS", "", "os"},
        {invoiceOf("D1"), "abc", "", "Sazby DPH jsou následující"},
        {invoiceOf("D1").set(Poh1::vicesazeb, true), "15", "", "15"},
        {invoiceOf("D1"), "0", "ZZ", "0"},
        {invoiceOf("D1"), "os", "ZZ", "Nepovolená sazba"},
        {invoiceOf("OS"), "os", "U1", "Nepovolená sazba"},
        {invoiceOf("EU"), "19", "", "Není vyplněna země"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "XX"), "19", "", "Země registrace nemá"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "DE"), "19", "", "19"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "DE"), "21", "", "Sazby DPH jsou následující"},
    };
    for (const auto& each : cases) {
        Record row(Poh1r::table());
        row.set(Poh1r::dan, each.typed).set(Poh1r::ex, each.rowType);
        // The day that decides the rates is passed beside the invoice, here the day of the supply.
        const QString refusal = errorOf(
            [&] { acceptRowRate(test.company, each.invoice, each.invoice[Poh1::uskut], row, RateEntry::Grid); });
        // An empty refusal means that the rate was taken, so the row is read. Otherwise the
        // refusal is cut to the length of the expected text: a refusal where 15 was expected
        // yields two letters and fails.
        EXPECT_EQ(refusal.isEmpty() ? row[Poh1r::dan] : refusal.left(each.outcome.size()), each.outcome);
    }
}

// Returns the stored code or the whole refusal in one string, so a case can expect either. Each
// call starts from a new row, so nothing stored by one attempt reaches the next.
QString outcomeOf(TestCompany& test, const Record& invoice, const QString& typed, const QString& rowType,
                  RateEntry entry)
{
    Record row(Poh1r::table());
    row.set(Poh1r::dan, typed).set(Poh1r::ex, rowType);
    const QString refusal = errorOf([&] { acceptRowRate(test.company, invoice, invoice[Poh1::uskut], row, entry); });
    return refusal.isEmpty() ? row[Poh1r::dan] : refusal;
}

TEST(RateChecks, TheDetailPanelChecksARateInAFewPointsOtherwise)
{
    TestCompany test;
    // Only uskut moves to 2023 while datum stays in 2026. The rate 15 therefore passes only where
    // the day of the supply decides, and 12 only where it does not.
    const Record lastYear = invoiceOf("D1").set(Poh1::uskut, {2023, 6, 30});
    const struct {
        Record invoice;
        QString typed, rowType, inGrid, inPanel;
    } cases[] = {
        // The grid takes the rates in force on the day of the supply, the panel those of the settings.
        {lastYear, "15", "", "15", "Sazby DPH jsou následující"},
        {lastYear, "12", "", "Sazby DPH jsou následující", "12"},
        // Only the panel asks for the country of registration before outside VAT, exempt and zero.
        {invoiceOf("EU"), "0", "", "0", "Není vyplněna země registrace"},
        {invoiceOf("EU"), "", "", "", "Není vyplněna země registrace"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "XX"), "os", "", "os", "Země registrace nemá vyplněny sazby DPH"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "DE"), "7", "", " 7", " 7"},
        // A row of its own VAT document type.
        {invoiceOf("D1"), "0", "ZZ", "0", "V řádku máte vyplněn typ daňového dokladu, lze zadat pouze sazbu \"os\"."},
        {invoiceOf("D1"), "OS", "ZZ", "Nepovolená sazba pro typ daňového dokladu", "os"},
        {invoiceOf("OS"), "os", "U1", "Nepovolená sazba pro typ daňového dokladu", "os"},
        {invoiceOf("D1"), "abc", "ZZ", "Sazby DPH jsou následující", "Sazby DPH jsou následující"},
    };
    // A stored code whole, a refusal by its beginning.
    const auto seen = [&test](const auto& each, RateEntry entry, const QString& expected) {
        const QString outcome = outcomeOf(test, each.invoice, each.typed, each.rowType, entry);
        // Codes of up to four characters are not cut, since an expected " 7" would otherwise match
        // a stored " 75" as well.
        return outcome.size() <= 4 ? outcome : outcome.left(expected.size());
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.typed + " " + each.rowType).toStdString());
        EXPECT_EQ(seen(each, RateEntry::Grid, each.inGrid), each.inGrid);
        EXPECT_EQ(seen(each, RateEntry::Panel, each.inPanel), each.inPanel);
    }
}

TEST(RateChecks, TheDetailOfAnAdvanceInvoiceTakesTheRatesOfItsDay)
{
    TestCompany test;
    // On this day the rates were 21, 15 and 10, so 12 is refused here although the settings admit
    // it.
    const Record lastYear = invoiceOf("D1").set(Poh1::uskut, {2023, 12, 20});
    // The list is compared as a whole, so the fifteen blanks after the colon and the indent of
    // each line count.
    const QString lastYearsRates = "Sazby DPH jsou následující:" + QString(15, ' ') +
                                   "\n\n  21%   základní sazba DPH\n  15%    1. snížená sazba DPH\n  10%    2. snížená "
                                   "sazba DPH\n   os     osvobozeno od DPH\n            nezdanitelná částka";
    const struct {
        Record invoice;
        QString typed, rowType, outcome;
    } cases[] = {
        {lastYear, "15", "", "15"},
        {lastYear, "10,0", "", "10"},
        {lastYear, "12", "", lastYearsRates},
        // Outside VAT, exempt and zero pass at once, and the row's own VAT document type is left to the grid.
        {invoiceOf("EU"), "0", "", "0"},
        {invoiceOf("EU"), "21", "", "Není vyplněna země registrace"},
        {invoiceOf("D1"), "os", "ZZ", "os"},
        {invoiceOf("EU").set(Poh1::kodsazeu, "DE"), "21", "",
         "Sazby DPH jsou následující:" + QString(15, ' ') +
             "\n\n  19%   základní sazba DPH\n  7%    snížená sazba DPH\n     os     osvobozeno od DPH\n"
             "            nezdanitelná částka"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed.toStdString());
        EXPECT_EQ(outcomeOf(test, each.invoice, each.typed, each.rowType, RateEntry::AdvancePanel), each.outcome);
    }
}

TEST(RateChecks, ARefusedRateListsTheAdmittedOnesInTheWordsOfItsPlace)
{
    TestCompany test;
    // The old rates differ from the current ones in the reduced rate, 15 against 12. The third
    // rate is at first set only among the old ones.
    test.company.oFConfig.set(nVrkSazDph2Old, 21).set(nVrkSazDph1old, 15).set(nVrkSazDph3old, 10);
    const QString heading = "Sazby DPH jsou následující:" + QString(15, ' ') + "\n\n";
    const QString tail = "   os     osvobozeno od DPH\n            nezdanitelná částka";

    // Without vicesazeb the old rates do not count: 15 is refused and the list holds just 21 and
    // 12.
    EXPECT_EQ(outcomeOf(test, invoiceOf("D1"), "15", "", RateEntry::Grid),
              heading + "  21%   základní sazba DPH\n  12%    1. snížená sazba DPH\n  " + tail);
    // With vicesazeb the old rates are admitted beside the current ones, so 10 passes.
    const Record several = invoiceOf("D1").set(Poh1::vicesazeb, true);
    EXPECT_EQ(outcomeOf(test, several, "10", "", RateEntry::Grid), "10");
    // A line pairs the current rate with the old one even when they are equal, as 21 and 21. The
    // third line has the old 10 alone, and its name then depends on the place of entry.
    const QString both = heading + "  21% a 21%   základní sazba DPH\n  12% a 15%    1. snížená sazba DPH\n  10%    ";
    EXPECT_EQ(outcomeOf(test, several, "9", "", RateEntry::Grid), both + "2. snížená sazba DPH\n" + tail);
    EXPECT_EQ(outcomeOf(test, several, "9", "", RateEntry::Panel), both + "super snížená sazba DPH\n" + tail);

    // With a current third rate the line becomes a pair, 5 and 10, and the panel too calls it the
    // second reduced rate.
    test.company.oFConfig.set(nVrkSazDph3, 5);
    EXPECT_TRUE(
        outcomeOf(test, several, "9", "", RateEntry::Panel).contains("\n   5% a 10%    2. snížená sazba DPH\n"));

    // The lists of the country of registration as its register has them.
    const Record german = invoiceOf("EU").set(Poh1::kodsazeu, "DE");
    // Germany has one reduced rate here; the grid still numbers it and the panel does not.
    const QString germanRates = heading + "  19%   základní sazba DPH\n  7%    ";
    EXPECT_EQ(outcomeOf(test, german, "21", "", RateEntry::Grid), germanRates + "1. snížená sazba DPH\n  " + tail);
    EXPECT_EQ(outcomeOf(test, german, "21", "", RateEntry::Panel), germanRates + "snížená sazba DPH\n  " + tail);
}

TEST(RateChecks, ABreakdownThatLeftItsRowsIsNotPrinted)
{
    TestCompany test;
    Record invoice = invoiceOf("D1");
    const Records rows{Record(Poh1r::table()).set(Poh1r::dan, "21").set(Poh1r::kcs, 100)};
    // This has to come before the first comparison: it brings the breakdown in the invoice into
    // line with the row of 100 at 21 %, so that no difference is found.
    AppKody::vypfakturu(test.company, invoice, rows);
    EXPECT_EQ(ZmenaVRozpisu(test.company, invoice, rows), "");

    // Two bases move by a crown and one tax by 0.01, so even a heller counts as a difference. The
    // message has to name these three and no others at its end.
    invoice.add(Poh1::zaklad22c, 1).add(Poh1::zaklad5c, 1).add(Poh1::dan22c, 0.01_d);
    EXPECT_TRUE(ZmenaVRozpisu(test.company, invoice, rows)
                    .endsWith("Rozdíly jsou v položkách: Zaklad základní, snížený, DPH základní."));
    EXPECT_TRUE(test.messages.isEmpty()); // the window tells it
}

} // namespace
} // namespace kolt
