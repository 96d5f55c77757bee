/*
 * Checks how the instalments of a recurring payable are planned, corrected, taxed, stored and
 * deleted. A card holds the first date, the period and the amounts; plannedInstalments turns it
 * into calendar rows, correctInstalmentsFrom rewrites the later ones, and instalmentOf makes an
 * instalment from a calendar row. The InstalmentBooks tests keep a card with its payments,
 * calendar and instalments as fixture members, and their save sums the payments, asks for refusals
 * and then writes, in that order. The Captions tests look at the VAT rates that the dates of the
 * rows bring in.
 */
#include "bookkeeper.h"
#include "books/debt/debt_checks.h"
#include "books/debt/document.h"
#include "books/debt/instalments.h"
#include "books/payments/payments.h"
#include "schema/other_debts.h"
#include "schema/partners.h"

namespace kolt {
namespace {

// Sums to an instalment of 1000 + 210 = 1210, of which 1110 remains to pay once the advance part
// of 100 is taken off. The id 7 is there so that the planned rows can be checked for pointing to
// their card.
Record card(Date first, const QString& period)
{
    Record card(Zav4::table());
    card.set(idColumn, 7).set(Zav4::prvsplatka, first).set(Zav4::perioda, period);
    card.set(Zav4::splatka22, 1000).set(Zav4::dan22, 210).set(Zav4::splatkazal, 100);
    sumCardInstalment(card);
    return card;
}

QStringList datesOf(const Records& rows)
{
    QStringList dates;
    for (const Record& row : rows)
        dates.push_back(row[field::datum].toQDate().toString("d.M.yyyy"));
    return dates;
}

TEST(Instalments, CalendarCountsEachDateFromTheFirst)
{
    // Months are added to the first date, not to the row before: 31.1. gives 28.2. and then 31.3.
    // again, where counting on from February would stay at the 28th. The start index counts from
    // zero, so index 5 of a monthly card from 15.1. is 15.6.
    struct Case {
        Date first;
        QString period;
        int from;
        int count;
        QStringList dates;
    };
    // clang-format off
    const std::vector<Case> cases{
        {{2026, 1, 31}, "měsíc", 0, 5, {"31.1.2026", "28.2.2026", "31.3.2026", "30.4.2026", "31.5.2026"}},
        {{2024, 1, 31}, "měsíc", 1, 1, {"29.2.2024"}},
        {{2026, 1, 15}, "měsíc", 5, 2, {"15.6.2026", "15.7.2026"}},
        {{2025, 11, 30}, "kvartál", 0, 5, {"30.11.2025", "28.2.2026", "30.5.2026", "30.8.2026", "30.11.2026"}},
        {{2024, 2, 29}, "rok   ", 0, 5, {"29.2.2024", "28.2.2025", "28.2.2026", "28.2.2027", "29.2.2028"}},
        {{2026, 3, 31}, "půlrok", 0, 3, {"31.3.2026", "30.9.2026", "31.3.2027"}},
        {{2026, 1, 31}, "měsíc", 12, 0, {}},
    };
    // clang-format on
    for (const Case& each : cases) {
        const Records rows = plannedInstalments(card(each.first, each.period), Zav4k::table(), each.from, each.count);
        EXPECT_EQ(datesOf(rows), each.dates) << each.period.toStdString() << " " << each.from;
        for (const Record& row : rows) {
            EXPECT_EQ(row[field::id_hlava], 7);
            EXPECT_EQ(row[field::zaklad22], Decimal(1000));
            EXPECT_EQ(row[field::splatka], Decimal(1210));
            EXPECT_EQ(row[field::kuhrade], Decimal(1110));
        }
    }
    // An unknown name gives zero months. Trailing blanks do not matter even to the exact reading,
    // but a longer word such as kvartálně does.
    EXPECT_EQ(monthsOfPeriod("týden"), 0);
    // The card's calendar takes the names alone; a payment order takes a text by the name that it begins with.
    EXPECT_EQ(monthsOfPeriod("kvartálně "), 0);
    EXPECT_EQ(monthsOfPeriod("kvartálně ", PeriodReading::FromItsStart), 3);
    EXPECT_EQ(monthsOfPeriod("půlrok  ", PeriodReading::Exact), 6);
}

TEST(Instalments, CorrectionTakesTheCardsAmountsFromADay)
{
    Record planned = card({2026, 1, 31}, "měsíc");
    Records rows = plannedInstalments(planned, Zav4k::table(), 0, 4);
    planned.set(Zav4::splatka22, 2000).set(Zav4::dan22, 420).set(Zav4::splatkazal, 0);
    sumCardInstalment(planned);
    // The card was changed and summed again before this call, since the rows take over its new
    // amounts: 2000 + 420 - 0 = 2420. The row of 31.3. itself is corrected too, the two before it
    // keep 1110, and no date moves.
    correctInstalmentsFrom(planned, rows, {2026, 3, 31});
    QStringList amounts;
    for (const Record& row : rows)
        amounts.push_back(row[field::kuhrade].toString());
    EXPECT_EQ(amounts, QStringList({"1110", "1110", "2420", "2420"}));
    EXPECT_EQ(datesOf(rows), QStringList({"31.1.2026", "28.2.2026", "31.3.2026", "30.4.2026"}));
}

struct InstalmentBooks : testing::Test, Bookkeeper {
    Record zav4 = Record(Zav4::table());
    Records payments;
    Records calendar;
    Records instalments;

    InstalmentBooks()
    {
        db.insert(Record(Cisico::table()).set(Cisico::ico, "45274649").set(Cisico::nazev, "Beta a.s."));
        zav4.set(idColumn, company.oUniq.Nove_ID(Zav4::table()));
        zav4.set(Zav4::evidcis, "L001").set(Zav4::druh, "OP").set(Zav4::nazev, "Leasing").set(Zav4::ex, "D1");
        zav4.set(Zav4::narok, "1").set(Zav4::foruhr, "Převodem").set(Zav4::ico, "45274649");
        zav4.set(Zav4::prvsplatka, Date(2026, 1, 31)).set(Zav4::perioda, "měsíc").set(Zav4::pocsplatek, 3);
        zav4.set(Zav4::splatka22, 1000).set(Zav4::dan22, 210);
    }

    DebtDocument document()
    {
        // Points to the fixture's calendar and instalments and is made afresh for each call, so a
        // change that a test makes to them reaches its next save.
        DebtDocument card{company, *payableRegisterOf(Zav4::table()), zav4, payments};
        card.rows = {{&Zav4k::table(), &calendar}, {&Zav4s::table(), &instalments}};
        card.answerer = preferredAnswers();
        return card;
    }

    /// As the card's window does, with its payments summed into it.
    void save()
    {
        sumPayments(zav4, payments);
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(document().payable), false)), QStringList());
        writeDebtDocument(document(), SavedBy::run());
    }

    void withIds(Records& rows, const Table& table)
    {
        for (Record& row : rows)
            row.set(idColumn, company.oUniq.Nove_ID(table));
    }
};

TEST_F(InstalmentBooks, CardIsSavedWithItsCalendarAndInstalmentsAndItsTotalsFollow)
{
    calendar = plannedInstalments(zav4, Zav4k::table(), 0, 3);
    withIds(calendar, Zav4k::table());
    instalments = {instalmentOf(calendar[0], Zav4s::table())};
    withIds(instalments, Zav4s::table());
    save();
    EXPECT_EQ(stored(zav4)[Zav4::splatka], Decimal(1210));
    EXPECT_EQ(stored(zav4)[Zav4::splatkauhr], Decimal(1210));
    EXPECT_EQ(db.rowsOf(Zav4k::table(), zav4.id()).size(), 3u);
    EXPECT_EQ(datesOf(db.rowsOf(Zav4s::table(), zav4.id())), QStringList({"31.1.2026"}));

    // A correction drops a calendar row and keeps the instalment.
    calendar.pop_back();
    // The save brings the stored calendar in line with the list in memory, so the popped row goes
    // from the table as well. The instalment made from the first calendar row is a row of its own
    // and stays.
    save();
    EXPECT_EQ(db.rowsOf(Zav4k::table(), zav4.id()).size(), 2u);
    EXPECT_EQ(db.rowsOf(Zav4s::table(), zav4.id()).size(), 1u);
}

TEST_F(InstalmentBooks, ChecksTellEveryFaultOfACard)
{
    save();
    Record other = zav4;
    // A copy of the stored card under a new id, which makes its evidcis a duplicate. The other
    // four faults are the empty name, a kind outside the series, an unknown partner and claim 2
    // with type D1, and the refusals come in that order.
    other.set(idColumn, company.oUniq.Nove_ID(Zav4::table())).set(Zav4::nazev, "").set(Zav4::druh, "FV");
    other.set(Zav4::narok, "2").set(Zav4::ico, "99999999");
    Records none;
    const QStringList refused = textsOf(
        debtRefusals({company, *payableRegisterOf(Zav4::table()), other, none}, kindsOf(document().payable), false));
    EXPECT_EQ(refused, QStringList({"Toto evidenční číslo je již zavedeno!", "Předmět plateb musí být vyplněn!",
                                    "Druh dokladu nebyl nalezen v Dokladové řadě!",
                                    "Pronajímatel/věřitel nebyl nalezen v Číselníku organizací!",
                                    "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na "
                                    "odpočet DPH!"}));
}

TEST(Instalments, ClaimsOfRecurringPayables)
{
    // clang-format off
    const std::vector<std::tuple<QString, QString, bool>> cases{
        {"NE", "0", true}, {"D1", "4", false}, {"PO", "4", true}, {"D1", "1", true}, {"M1", "5", true},
        {"D1", "", false}, {"D1", "2", false}, {"", "1", false},
    };
    // clang-format on
    for (const auto& [ex, narok, fits] : cases)
        EXPECT_EQ(fitsClaim(ex, narok, ClaimTypes::Recurring), fits) << ex.toStdString() << narok.toStdString();
}

TEST_F(InstalmentBooks, CardIsDeletedWhenFinishedAndNotPaidByOtherDocuments)
{
    payments = {Record(Zav4p::table()).set(Zav4p::zapldatum, Date(2026, 2, 1)).set(Zav4p::zaplkcs, 100)};
    withIds(payments, Zav4p::table());
    save();
    zav4 = stored(zav4);
    // The card has a payment of its own but is not marked zaplaceno, which is what stops the
    // deletion here.
    EXPECT_EQ(errorOf([&] { deleteDebtDocument(document(), SavedBy::run()); }),
              "Tyto platby dosud nebyly ukončeny. Kartu nelze zatím vymazat z evidence!");

    zav4.set(Zav4::zaplaceno, true);
    save();
    PayingDocument paid = newPayment("V");
    paid.rows = {rowPaying(zav4, 500)};
    savePayment(paid);
    // Saving the payment changed the stored card and its payment rows, so both are read back
    // before the deletion is tried. The 500 paid by another document now stops it, although the
    // card is finished.
    zav4 = stored(zav4);
    payments = db.rowsOf(Zav4p::table(), zav4.id());
    EXPECT_TRUE(errorOf([&] {
                    deleteDebtDocument(document(), SavedBy::run());
                }).startsWith("Kartu nelze vymazat, protože má platby"));

    deletePayment(paid);
    deleteDebtDocument(document(), SavedBy::run());
    EXPECT_FALSE(db.exists(Zav4p::id_hlava == zav4.id()));
    EXPECT_EQ(breaches(), "");
}

struct Captions : testing::Test, Bookkeeper {
    QStringList of(std::initializer_list<Date> dates)
    {
        Records rows;
        for (const Date day : dates)
            rows.push_back(Record(Zav4k::table()).set(field::datum, day));
        const RateCaptions captions = rateCaptions(company, rows);
        QStringList texts;
        for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced})
            texts << captions.base[slot] << captions.tax[slot];
        return texts;
    }
};

TEST_F(Captions, RatesOfTheFirstAndTheLastDate)
{
    EXPECT_EQ(of({}), QStringList({"Zákl.21%", "DPH 21%", "Zákl.12%", "DPH 12%", "", ""}));
    EXPECT_EQ(of({{2023, 3, 1}, {2023, 12, 1}}),
              QStringList({"Zákl.21%", "DPH 21%", "Zákl.15%", "DPH 15%", "Zákl.10%", "DPH 10%"}));
    // The dates are given out of order and the caption still reads 15/12, so the earlier rate is
    // put first by date and not by position. The 10% rate is captioned although it applied on one
    // of the two dates alone.
    EXPECT_EQ(of({{2024, 3, 1}, {2023, 6, 1}}),
              QStringList({"Zákl.21%", "DPH 21%", "Z.15/12%", "D.15/12%", "Zákl.10%", "DPH 10%"}));
    EXPECT_EQ(of({{2024, 3, 1}, {2026, 6, 1}}), QStringList({"Zákl.21%", "DPH 21%", "Zákl.12%", "DPH 12%", "", ""}));
}

TEST_F(Captions, RowTaxFollowsTheRateOfItsDate)
{
    Record row(Zav4k::table());
    row.set(field::datum, Date(2023, 6, 30)).set(field::zaklad5, 1000).set(field::zaloha, 200);
    taxInstalment(company, row, Slot::Reduced);
    EXPECT_EQ(row[field::dan5], Decimal(150));
    // 1000 + 150 of tax at the 15% of 2023, less the advance of 200, leaves 950. A year later the
    // same base is taxed at 12%, giving 120.
    EXPECT_EQ(row[field::kuhrade], Decimal(950));
    row.set(field::datum, Date(2024, 6, 30));
    taxInstalment(company, row, Slot::Reduced);
    EXPECT_EQ(row[field::dan5], Decimal(120));

    // The card takes the current rates, and a large advance part leaves less than nothing to pay.
    Record card(Poh4::table());
    card.set(Poh4::splatka5, 1000).set(Poh4::splatka22, Decimal(10005) / 100).set(Poh4::splatkazal, 2000);
    computeCardInstalment(card, ratesOn(company, Date()), TaxRule::toHellers());
    EXPECT_EQ(card[Poh4::dan5], Decimal(120));
    // 21% of 100.05 is 21.0105, rounded to hellers as 21.01. The sum is 1120 + 121.06 = 1241.06,
    // and the advance of 2000 brings it to -758.94.
    EXPECT_EQ(card[Poh4::dan22], Decimal(2101) / 100);
    EXPECT_EQ(card[Poh4::splatka], Decimal(124106) / 100);
    EXPECT_EQ(card[Poh4::splatkauhr], Decimal(-75894) / 100);
}

} // namespace
} // namespace kolt
