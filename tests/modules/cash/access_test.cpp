/*
 * Checks which cash documents the filter cashDocumentsAllowed lets through for a user's
 * restrictions. Six documents are stored once, then each case overwrites the user's four settings
 * and compares the documents selected with those expected.
 */
#include "cash/book/editor.h"
#include "company/keys/restrictions.h"
#include "schema/cash.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

/// Cash documents "register/direction/kind", and what a user with restrictions sees of them.
struct AccessCase {
    QString receiptKinds;
    QString expenditureKinds;
    // Says how registerList is read: with the list "2", OnlyListed leaves the two documents of
    // register 2 and ExceptListed the four of register 1.
    Restriction registers;
    QString registerList;
    QStringList seen;
};

TEST(CashAccess, AdmitsTheKindsOfEachDirectionInTheAllowedRegisters)
{
    // Register 1 has PP in both directions, so a kind list applied to the wrong direction would
    // show.
    const QStringList all{"1/P/PP", "1/P/PPP", "1/V/PV", "1/V/PP", "2/P/PP", "2/V/PVX"};
    const AccessCase cases[] = {
        {"", "", Restriction::None, "", all},
        // Each list restricts only its own direction, and a code admits no longer kind that begins with it.
        {"", "PV", Restriction::None, "", {"1/P/PP", "1/P/PPP", "1/V/PV", "2/P/PP"}},
        {"PP", "", Restriction::None, "", {"1/P/PP", "1/V/PV", "1/V/PP", "2/P/PP", "2/V/PVX"}},
        {" , ", "", Restriction::None, "", all},
        {"", "", Restriction::OnlyListed, "2", {"2/P/PP", "2/V/PVX"}},
        {"", "", Restriction::ExceptListed, "2", {"1/P/PP", "1/P/PPP", "1/V/PV", "1/V/PP"}},
        {"PP", "PV", Restriction::OnlyListed, "1", {"1/P/PP", "1/V/PV"}},
    };
    TestCompany fixture;
    for (const QString& document : all) {
        const QStringList parts = document.split('/');
        fixture.db.insert(Record(Poklad::table())
                              .set(Poklad::uct, parts[0])
                              .set(Poklad::pv, parts[1])
                              .set(Poklad::druh, parts[2])
                              .set(Poklad::doklad, document));
    }
    for (const AccessCase& c : cases) {
        // The settings outlive a case, so all four are set each time, empty ones too; otherwise a
        // case would inherit the restrictions of the one before.
        Settings& user = fixture.company.settingsOf(cVrkPokladP.info().scope);
        user.set(cVrkPokladP, c.receiptKinds).set(cVrkPokladV, c.expenditureKinds);
        user.set(nVrkPokladny, c.registers).set(cVrkPokladny, c.registerList);
        QStringList seen;
        // The lists are compared in order, so the rows must come back as they were inserted, which
        // is the order of every expected list.
        const Query allowed = Query(Poklad::table()).where(cashDocumentsAllowed(fixture.company)).orderBy(idColumn);
        for (const Record& document : fixture.db.select(allowed))
            seen << document[Poklad::doklad];
        EXPECT_EQ(seen, c.seen) << c.receiptKinds.toStdString() << " | " << c.expenditureKinds.toStdString() << " | "
                                << c.registerList.toStdString();
    }
}

} // namespace
} // namespace kolt
