/*
 * Prints list reports over the journal and over made-up rows, and checks groups, subtotals,
 * running balances and page breaks in the text of the pages. A report describes its source and
 * columns, and printout() makes of it something that can be written as PDF or a spreadsheet or
 * shown in a preview. Most expected totals follow from the three debit lines of the fixture:
 * 34.50, 1000 and 210.
 */
#include "journal.h"

#include "platform/files.h"
#include "reports/list_report.h"
#include "reports/preview.h"

#include <QAction>
#include <QSpinBox>

namespace kolt {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;

TEST_F(Journal, GroupsHaveSubtotalsAndTheirOwnBalances)
{
    // Account 518000 opens at 100 and the other at 5. The first balance restarts with each
    // account: 5 + 210 = 215, then 100 + 34.50 = 134.50. The second has no opening and runs on
    // across accounts: 210 + 34.50 = 244.50. The grand total of the first adds both openings: 105
    // + 1244.50 = 1349.50.
    const auto opening = [](const Value& account) { return Decimal(account == "518000" ? 100 : 5); };
    const Printout ledger = printout(
        company,
        ListReport{.title = "Hlavní kniha",
                   .source =
                       Query(Uct2r::table()).join(Uct2::table(), Uct2::id == Uct2r::id_hlava).orderBy(Uct2::datum),
                   .columns = {Uct2::datum, Uct2::obsah, summed(Uct2r::kcs),
                               runningBalance({"Zůstatek", Uct2r::kcs}, opening), runningBalance({"Vše", Uct2r::kcs})},
                   .groups = {{{"Účet", Uct2r::md}}},
                   .selection = "Období 1-2/2026"});
    // Account 343021 comes first although its line is dated later, so the groups are ordered by
    // account and the query's date order holds within them.
    EXPECT_THAT(
        pages(ledger),
        ElementsAre(AllOf(Says("Žluťoučký kůň s.r.o."), Says("Období 1-2/2026"),
                          Says("Účet 343021 celkem 210,00 215,00 210,00 Účet 518000 Počáteční stav 100,00 "
                               "15.01.2026 Poštovné 34,50 134,50 244,50"),
                          Says("Účet 518000 celkem 1 034,50 1 134,50 1 244,50 Celkem 1 244,50 1 349,50 1 244,50"))));

    ledger.writeSpreadsheet(file("xlsx"));
    EXPECT_THAT(textOfFile(file("xlsx")), AllOf(Says("Účet 518000 celkem"), Says("<v>1349.5</v>")));
}

TEST_F(Journal, RowsStandUnderTheirHeaderAndTotalsAddWhatIsPrinted)
{
    // Shown without decimals, 34.50, 1000 and 210 divided by 300 print as 0, 3 and 1, and the
    // total is 4. D3 has no amount, so blankIfZero leaves its cell empty.
    const auto third = [](const Record& line) { return line[Uct2r::kcs] / 300; };
    const ListReport journal{.title = "Účetní deník",
                             .source = byNumber,
                             .columns = {Uct2::doklad, Uct2::datum, Uct2::obsah, blankIfZero(summed(Uct2::kcs))},
                             .rows = {{Uct2r::table(), {Uct2r::md, summed({"Podíl", types::Number(6, 0), third})}}}};
    EXPECT_THAT(pages(printout(company, journal)),
                ElementsAre(AllOf(Says("Poštovné 34,50 518000 0 D2"),
                                  Says("518000 3 343021 1 D3 Prázdný Celkem 1 244,50 Celkem 4"))));
}

TEST_F(Journal, ALongListRepeatsItsHeadingAndLosesNothing)
{
    std::vector<Values> lines;
    // Row 50 carries 1500 words, which must all be printed once even where the row breaks across
    // pages. The large amounts test the width and precision of the total: 120 times 9 999 999 999
    // 999.99 is 1 199 999 999 999 998.80.
    for (int i = 1; i <= 120; ++i)
        lines.push_back({i, i == 50 ? QString("slovo ").repeated(1500) + "konec" : "Text", 9999999999999.99_d});
    const Printout list = printout(
        company,
        ListReport{.title = "Dlouhý seznam",
                   .source = lines,
                   .columns = {{"Číslo", types::Integer(4)}, {"Poznámka", types::Memo}, summed({"Kč", types::Money})}});
    const QStringList printed = pages(list);
    EXPECT_THAT(printed, Each(AllOf(Says("Dlouhý seznam"), Says("Číslo Poznámka Kč"))));
    EXPECT_EQ(printed.join(' ').count("slovo"), 1500);
    EXPECT_THAT(printed.last(),
                AllOf(Says("1 199 999 999 999 998,80"), Says(QString("Strana %1").arg(printed.size()))));

    Preview preview(list, nullptr);
    preview.show();
    // The action is found by its label, and the page box must then show the number of pages
    // counted in the PDF.
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == "Poslední strana")
            action->trigger();
    EXPECT_EQ(preview.findChild<QSpinBox*>()->value(), printed.size());
}

TEST_F(Journal, SumsOfAQueryAndNoRecordsPrintToo)
{
    ListReport turnovers{.title = "Obraty",
                         .source = Query(Uct2r::table()).groupBy({Uct2r::md}),
                         .columns = {Uct2r::md, summed({"Obrat", types::Money, sumOf(Uct2r::kcs)})}};
    EXPECT_THAT(pages(printout(company, turnovers)),
                ElementsAre(Says("343021 210,00 518000 1 034,50 Celkem 1 244,50")));
    // The lines go with their documents, so the same report run again finds no groups and still
    // prints its total and a count of 0.
    db.remove(Uct2::table());
    EXPECT_THAT(pages(printout(company, turnovers)), ElementsAre(Says("Celkem 0,00 Počet záznamů: 0")));
}

TEST_F(Journal, AFailedPrintLeavesTheOlderFile)
{
    const auto fail = [](const Record&) -> Value { throw Error("porucha"); };
    // The column throws when its cell is computed, which has to happen during writing: building
    // the printout here is outside errorOf, and an error now would end the test.
    const Printout broken =
        printout(company, ListReport{.title = "X", .source = byNumber, .columns = {{"X", types::Money, fail}}});
    // Both writers get a path that already holds a file, and a failure halfway must leave its
    // content as it was.
    writeFile(file("old"), "starý");
    EXPECT_EQ(errorOf([&] { writePdf(broken, file("old")); }), "porucha");
    EXPECT_EQ(errorOf([&] { broken.writeSpreadsheet(file("old")); }), "porucha");
    EXPECT_EQ(textOfFile(file("old")), "starý");
}

} // namespace
} // namespace kolt
