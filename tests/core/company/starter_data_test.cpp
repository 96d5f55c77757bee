/*
 * Checks that the records and settings a new company starts with refer to one another correctly.
 * The tests walk through the document kinds of a new TestCompany and look up the series, accounts,
 * related kinds and columns that they name, then compare payments with what they pay. The last
 * test does the same for the default settings, read as stored.
 */
#include "company/keys/defaults.h"
#include "company/keys/periods.h"
#include "schema/cash.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QRegularExpression>

namespace kolt {

namespace {

/// Expects the series, accounts and related kinds that the kind names to exist.
void expectKnownCodes(Database& db, const Record& kind)
{
    const QString series = kind[Cisdokl::cisrada];
    if (!kind[Cisdokl::skupina].startsWith('B')) {
        // A failed ASSERT leaves this function alone, so the caller goes on to its next kind.
        const auto found = db.first(Cisrady::cisrada == series);
        ASSERT_TRUE(found);
        // The series' group is used as a pattern for the whole group of the kind, so one series
        // may serve several groups.
        EXPECT_TRUE(kind[Cisdokl::skupina].contains(QRegularExpression("^" + (*found)[Cisrady::skupina] + "$")));
    }

// The schema's lists apply this macro to their columns, so a column added to a list is checked
// here without further change. The other arguments are dropped.
#define AS_COLUMN(field, ...) Cisdokl::field,
    for (const auto& field : {CISDOKL_ACCOUNTS(AS_COLUMN)})
        EXPECT_TRUE(kind[field].isEmpty() || db.exists(Uct1::ucet == kind[field])) << kind[field].toStdString();
    for (const auto& field : {CISDOKL_RELATED_KINDS(AS_COLUMN)})
        EXPECT_TRUE(kind[field].isEmpty() || db.exists(Cisdokl::druh == kind[field])) << kind[field].toStdString();
}

} // namespace

TEST(StarterData, KindsNameOnlyWhatExists)
{
    for (const auto edition : {TestCompany::FullBooks, TestCompany::TaxRecords}) {
        TestCompany test(edition);
        for (const Record& kind : test.db.select(Cisdokl::table())) {
            SCOPED_TRACE(kind[Cisdokl::druh].toStdString());
            EXPECT_EQ(test.db.count(Cisdokl::druh == kind[Cisdokl::druh]), 1);
            expectKnownCodes(test.db, kind);

            const QString group = kind[Cisdokl::skupina];
            if (kind[Cisdokl::sloupec].isEmpty())
                continue;
            // The column must be on the side of the kind's group: P for the income groups listed
            // below, V for the others. Group X may use either.
            const auto column = test.db.first(Uctosn::ucet == kind[Cisdokl::sloupec]);
            ASSERT_TRUE(column);
            const bool isIncome = QStringList{"PP", "BP", "ZP", "FV", "OV", "DP"}.contains(group);
            EXPECT_TRUE(group == "X" || (*column)[Uctosn::pv] == (isIncome ? "P" : "V"));
        }
    }
}

TEST(StarterData, PaymentsClearTheAccountOfWhatTheyPay)
{
    TestCompany test;
    for (const Record& kind : test.db.select(Cisdokl::drzaphot != "")) {
        const bool isReceivable = kind[Cisdokl::skupina].endsWith('V');
        for (const auto& way : {Cisdokl::drzaphot, Cisdokl::drzapban, Cisdokl::drzapzap}) {
            // A kind that names a payment for drzaphot must name an existing one for the other two
            // ways too, since value() throws on a missing record.
            const Record payment = test.db.first(Cisdokl::druh == kind[way]).value();
            // A receivable is entered on the md side, so its payment must name the same account on
            // the d side; for the other kinds the sides swap.
            EXPECT_EQ(payment[isReceivable ? Cisdokl::d : Cisdokl::md], kind[isReceivable ? Cisdokl::md : Cisdokl::d]);
        }
    }
}

TEST(StarterData, StoredSettingsPointToItsRecords)
{
    TestCompany test;
    // A second session is used so that the settings come from what was stored, not from values
    // held by the first.
    const auto company = test.anotherWorkstation();
    EXPECT_EQ((*company)[cVrkRok], "2026");
    EXPECT_TRUE(test.db.exists(Cisuhr::foruhr == (*company)[cVrkZakForUhr]));
    EXPECT_TRUE(test.db.exists(Cisks::konstsym == (*company)[cVrkZakKonSym]));
    EXPECT_TRUE(test.db.exists(Pokladny::uct == (*company)[cVrkZakPoklad]));
    EXPECT_TRUE(test.db.exists(Cisskl::sklad == (*company)[cVrkZakSklad]));
    EXPECT_TRUE(test.db.exists(Ciszbo::skuzbo == (*company)[cVrkZakSkuZbo]));
}

} // namespace kolt
