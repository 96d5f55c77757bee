/*
 * Saves documents of the archive through the same two steps, bringInStep and then
 * writeMoneyDocument, and checks that each is posted or not by its own Uct5::neuctovat. The
 * fixture is a test and a company at once, so its helpers reach the database directly.
 */
#include "books/invariants.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "schema/general_documents.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct GeneralDocuments : testing::Test, TestCompany {
    /// A document of the archive, typed in by hand, with one row of its own accounts.
    Id saveToArchive(const QString& doklad, bool neuctovat)
    {
        Record header(Uct5::table());
        // The id is drawn before anything is written, because the row needs it to point to its
        // header.
        header.set(idColumn, company.oUniq.Nove_ID(Uct5::table())).set(Uct5::doklad, doklad).set(Uct5::druh, "X");
        header.set(Uct5::pv, "N").set(Uct5::datum, Date(2025, 6, 30)).set(Uct5::uskut, Date(2025, 6, 30));
        header.set(Uct5::archiv, true).set(Uct5::stara, true).set(Uct5::neuctovat, neuctovat);
        Record row = Record(Uct5r::table()).set(idColumn, company.oUniq.Nove_ID(Uct5r::table()));
        row.set(Uct5r::id_hlava, header.id()).set(Uct5r::md, "501000").set(Uct5r::d, "211000");
        Records rows{row.set(Uct5r::kcs, 100).set(Uct5r::zaklad0, 100)};
        const MoneyDocument document{company, generalDocuments(), header, rows};
        bringInStep(document);
        writeMoneyDocument(document, SavedBy::run());
        return header.id();
    }

    // A document counts as posted when it holds the id of a journal entry, and nought means none.
    bool isPosted(Id document) { return db.get(Uct5::table(), document)[Uct5::id_denik] != 0; }
};

TEST_F(GeneralDocuments, EachArchiveDocumentDecidesForItselfWhetherItIsPosted)
{
    const Id first = saveToArchive("A1", false);
    // The skipped document stands between two posted ones, so a decision carried over from one
    // saving to the next would show in A2 or in A3.
    const Id skipped = saveToArchive("A2", true);
    const Id after = saveToArchive("A3", false);
    EXPECT_TRUE(isPosted(first));
    EXPECT_FALSE(isPosted(skipped));
    EXPECT_TRUE(isPosted(after));
    EXPECT_EQ(violatedInvariants(company).join('\n'), "");
}

} // namespace
} // namespace kolt
