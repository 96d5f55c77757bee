/*
 * Checks the numbers that AppKody::DejDoklad gives to documents. Numbering::Provisional answers
 * what the next number would be and leaves the counter alone, Numbering::Final moves it in the
 * database. The fixture ties the kind T1 to the series T, whose row each test writes with
 * setSeries before it asks.
 */
#include "books/numbering/numbering.h"
#include "schema/cash.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <thread>

namespace kolt {
namespace {

struct Numbers : testing::Test, TestCompany {
    Numbers() { db.insert(Record(Cisdokl::table()).set(Cisdokl::druh, "T1").set(Cisdokl::cisrada, "T")); }

    void setSeries(const QString& counter, int fixed)
    {
        // Removed first, so that a test may set the series again and still have one T. `fixed`
        // counts the leading characters that never move: 2600 with 2 goes on to 2601 and is used
        // up at 2699.
        db.remove(Cisrady::cisrada == "T");
        Record series(Cisrady::table());
        db.insert(series.set(Cisrady::cisrada, "T").set(Cisrady::citac, counter).set(Cisrady::pevna, fixed));
    }

    QString next(Numbering numbering) { return AppKody::DejDoklad(company, invoice, numbering); }

    Record invoice = Record(Poh1::table()).set(Poh1::druh, "T1");
};

TEST_F(Numbers, MoveOnlyWhenTakenAndRollBackWithTheSave)
{
    setSeries("Z0099", 1);
    EXPECT_EQ(next(Numbering::Provisional), "Z0100");
    {
        // Ends without a commit, which takes the counter back with it: the next final number is
        // Z0100 once more.
        Transaction failedSave(db);
        EXPECT_EQ(next(Numbering::Final), "Z0100");
    }
    EXPECT_EQ(next(Numbering::Final), "Z0100");
    EXPECT_EQ(next(Numbering::Provisional), "Z0101");
}

TEST_F(Numbers, SkipThoseThatTheRegisterAlreadyHas)
{
    setSeries("2600", 2);
    for (const char* imported : {"2601", "2602", "2604"})
        db.insert(Record(Poh1::table()).set(Poh1::doklad, imported));
    // The counter steps over 2601 and 2602, and the next call over 2604.
    EXPECT_EQ(next(Numbering::Final), "2603");
    EXPECT_EQ(next(Numbering::Final), "2605");
}

TEST_F(Numbers, SayWhyThereIsNone)
{
    const auto refusal = [&] {
        EXPECT_EQ(next(Numbering::Provisional), "");
        return errorOf([&] { next(Numbering::Final); });
    };
    EXPECT_EQ(refusal(), "Číselná řada T neexistuje!");
    setSeries("2699", 2);
    EXPECT_EQ(refusal(), "Číselná řada T je vyčerpána!");
    // One fixed character leaves V001, which is no number to count from.
    setSeries("FV001", 1);
    EXPECT_EQ(refusal(), "Čítač číselné řady T nemá za pevnou částí číslo!");
    invoice.set(Poh1::druh, "?");
    EXPECT_EQ(refusal(), "Druh dokladu „?“ nemá číselnou řadu!");
}

TEST_F(Numbers, OfCashDocumentsFallBackOnTheCashRegister)
{
    setSeries("V00", 1);
    db.insert(Record(Pokladny::table()).set(Pokladny::uct, "T").set(Pokladny::cisradav, "T"));
    // The kind ? leads to no series, so cisradav of the register gives it. No series is set there
    // for P, hence the empty answer below.
    Record voucher = Record(Poklad::table()).set(Poklad::uct, "T").set(Poklad::druh, "?").set(Poklad::pv, "V");
    EXPECT_EQ(AppKody::DejDoklad(company, voucher, Numbering::Final), "V01");
    EXPECT_EQ(AppKody::DejDoklad(company, voucher.set(Poklad::pv, "P"), Numbering::Provisional), "");
}

TEST_F(Numbers, AreNeverGivenToTwoWorkstations)
{
    setSeries("000", 0);
    const auto other = anotherWorkstation();
    // Sets drop repeats, so 40 in the union means that neither side got a number twice nor shared
    // one.
    std::set<QString> mine, theirs;
    const auto take = [&](Company& workstation, std::set<QString>& taken) {
        for (int i = 0; i < 20; ++i)
            taken.insert(AppKody::DejDoklad(workstation, invoice, Numbering::Final));
    };
    std::thread elsewhere([&] { take(*other, theirs); });
    take(company, mine);
    elsewhere.join();
    mine.merge(theirs);
    EXPECT_EQ(mine.size(), 40u);
}

} // namespace
} // namespace kolt
