/*
 * Checks how the accounts file is filled from the chart of accounts and how the states of last
 * year become its openings and previous amounts. SmallLedger keeps the chart and the centres so
 * small that the whole file fits into one line, and file() writes that line for comparison. The
 * tables of cases share one ledger, so each case empties the accounts file first. The updates are
 * also checked against the invariants of the books, and made to fail at each statement to show
 * that nothing is left half done.
 */
#include "books/invariants.h"
#include "books/ledger/generation.h"
#include "books/ledger/opening_update.h"
#include "company/keys/identity.h"
#include "schema/code_lists.h"
#include "schema/ledger.h"
#include "support/failing_statements.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

/// A chart of four accounts, three centres and an empty accounts file.
struct SmallLedger : TestCompany {
    SmallLedger()
    {
        // The accounts and the chart are emptied first, so that the four accounts below are all
        // there is and the expected lines can be complete.
        db.remove(Uct1::table());
        db.remove(Uctosn::table());
        for (const char* ucet : {"311", "501", "701", "901"})
            db.insert(Record(Uctosn::table()).set(Uctosn::ucet, ucet));
        for (const char* stred : {"A", "B1", "C"})
            db.insert(Record(Cisstred::table()).set(Cisstred::stred, stred));
    }

    /// "311 501/A ...", or with the two amounts "311=10:0 ...".
    QString file(const Columns& amounts = {})
    {
        QStringList records;
        // Sorting by account and then by centre puts an account without a centre before the same
        // account with one, as in "311 311/A".
        for (const Record& account : db.select(Query(Uct1::table()).orderBy(Uct1::ucet).orderBy(Uct1::stred))) {
            records << account[Uct1::ucet] + (account[Uct1::stred].isEmpty() ? "" : "/" + account[Uct1::stred]);
            if (!amounts.empty())
                records.back() += "=" + account.value(amounts[0]).number().toString() + ":" +
                                  account.value(amounts[1]).number().toString();
        }
        return records.join(' ');
    }
};

Record account(const QString& ucet, const QString& stred = {})
{
    return Record(Uct1::table()).set(Uct1::ucet, ucet).set(Uct1::stred, stred);
}

TEST(Generation, FollowsTheModeAndTheOrganisation)
{
    using enum GenerationMode;
    using enum OrganisationType;
    // Account 901 appears only for the non-profit organisation. In the second mode 501 is split
    // among the centres and has no record of its own without one, while 311, 701 and 901 stay
    // whole.
    const std::tuple<GenerationMode, OrganisationType, QString> cases[] = {
        {WithoutCentres, Business, "311 501 701"},
        {CostsAndRevenuesOnCentres, NonProfit, "311 501/A 501/B1 501/C 701 901"},
        {AllOnCentres, PublicSector, "311/A 311/B1 311/C 501/A 501/B1 501/C 701/A 701/B1 701/C"},
    };
    SmallLedger ledger;
    for (const auto& [mode, organisation, expected] : cases) {
        ledger.db.remove(Uct1::table());
        ledger.company.oFConfig.set(nVrkTypOrg, organisation);
        prvgener(ledger.company, mode);
        EXPECT_EQ(ledger.file(), expected);
    }
}

TEST(Synchronisation, AddsEachMissingPairOnce)
{
    using enum Synchronisation::Kind;
    // Each case starts from 311, 311/A and 501/C. From the chart, 501 is not added because it is
    // already there on a centre. The second case fills in the centres for 501 to 701 only, and the
    // third only for accounts already in the file. In the last one both bounds are "B" and yet B1
    // is taken, so a bound also covers the centres that begin with it.
    const std::pair<Synchronisation, QString> cases[] = {
        {{FromChart}, "311 311/A 501/C 701 901"},
        {{FromChartOnCentres, false, "501", "701"}, "311 311/A 501/A 501/B1 501/C 701/A 701/B1 701/C"},
        {{PresentOnCentres}, "311 311/A 311/B1 311/C 501/A 501/B1 501/C"},
        {{.kind = PresentOnCentres, .allCentres = false, .cStredOd = "B", .cStredDo = "B"},
         "311 311/A 311/B1 501/B1 501/C"},
    };
    SmallLedger ledger;
    for (const auto& [wanted, expected] : cases) {
        ledger.db.remove(Uct1::table());
        for (Record present : {account("311"), account("311", "A"), account("501", "C")})
            ledger.db.insert(present);
        synchronise(ledger.company, wanted);
        EXPECT_EQ(ledger.file(), expected);
    }
}

TEST(OpeningUpdate, TakesTheChosenStatesOfLastYear)
{
    using enum SavedState;
    // The opening of 311 nets to 100 - 10 = 90 and its mdkon and dkon to 50 - 200 = -150. Together
    // they give -60, written as 0:60 in the cases without lOld; with lOld the closing state is
    // -150 alone, written as 0:150.
    const Records lastYear{account("311")
                               .set(Uct1::mdpoc, 100)
                               .set(Uct1::dpoc, 10)
                               .set(Uct1::mdkon, 50)
                               .set(Uct1::dkon, 200)
                               .set(Uct1::dmin, 7),
                           account("501").set(Uct1::mdkon, 30)};
    struct Case {
        OpeningUpdate update;
        QString openings;
        QString previous;
        // Apart from the update: GCC 12 at -O2 takes an optional set in a table of aggregates for uninitialised.
        QString resultAccount = {};
    };
    // An update with nothing set leaves the openings, so 431/A keeps its 5, and replaces the
    // previous amounts, so its 9 is lost. In the second case it is the other way round: 311 opens
    // at 0:60, 501 at nought, and the result account takes 60:0 to balance them. Result account
    // 999 is not in the file, so there the difference is put nowhere.
    const Case cases[] = {
        {{}, "311=0:0 431/A=5:0 431/C=0:0 501=0:0", "311=0:60 431/A=0:0 431/C=0:0 501=30:0"},
        {{.lAktPoc = true, .lAktMin = false},
         "311=0:60 431/A=60:0 431/C=0:0 501=0:0",
         "311=0:0 431/A=0:9 431/C=0:0 501=0:0",
         "431"},
        {{.lAktPoc = true, .costsAndRevenuesOpenAtZero = false, .lOld = true, .nCoKonMin = Opening},
         "311=0:150 431/A=0:0 431/C=0:0 501=30:0",
         "311=90:0 431/A=0:0 431/C=0:0 501=0:0"},
        {{.lAktPoc = true, .nCoKonPoc = Opening, .nCoKonMin = PreviousPeriod},
         "311=100:10 431/A=0:0 431/C=0:0 501=0:0",
         "311=0:7 431/A=0:0 431/C=0:0 501=0:0",
         "999"},
        {{.previousOnlyOfCostsAndRevenues = true},
         "311=0:0 431/A=5:0 431/C=0:0 501=0:0",
         "311=0:0 431/A=0:0 431/C=0:0 501=30:0"},
    };
    SmallLedger ledger;
    for (const auto& [caseUpdate, openings, previous, resultAccount] : cases) {
        // The cases are constant, so the result account is filled into a copy.
        OpeningUpdate update = caseUpdate;
        if (!resultAccount.isEmpty())
            update.resultAccount = resultAccount;
        ledger.db.remove(Uct1::table());
        // Centre C is inserted before A, yet the expected difference lands on 431/A: the order of
        // the accounts decides, not that of inserting.
        ledger.db.insert(account("431", "C"));
        ledger.db.insert(account("431", "A").set(Uct1::mdpoc, 5).set(Uct1::dmin, 9));
        // Both records of last year are counted, also when 501 is not yet in the file and has to
        // be added.
        EXPECT_EQ(aktpoc(ledger.company, lastYear, update), 2);
        EXPECT_EQ(ledger.file({Uct1::mdpoc, Uct1::dpoc}), openings);
        EXPECT_EQ(ledger.file({Uct1::mdmin, Uct1::dmin}), previous);
        EXPECT_EQ(violatedInvariants(ledger.company).join('\n'), "");
    }
}

TEST(OpeningUpdate, ChangesNothingWhenAnyStatementFails)
{
    SmallLedger ledger;
    ledger.db.insert(account("311").set(Uct1::mdpoc, 5));
    const Records lastYear{account("311").set(Uct1::mdkon, 40), account("431")};
    // After each failure the file must be as before: 311 still opens at 5, and 431 has not been
    // added.
    failEachStatement(
        ledger.db, [&] { aktpoc(ledger.company, lastYear, {.lAktPoc = true, .resultAccount = "431"}); },
        [&] {
            ASSERT_EQ(ledger.file({Uct1::mdpoc, Uct1::dpoc}), "311=5:0");
        });
    // The update that finally goes through opens 311 at 40 and puts the opposite 40 on 431.
    EXPECT_EQ(ledger.file({Uct1::mdpoc, Uct1::dpoc}), "311=40:0 431=0:40");
}

} // namespace
} // namespace kolt
