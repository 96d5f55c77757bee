/*
 * Checks that the card of an asset can be deleted only once the asset is disposed of, that its
 * lines go with it, and that a deletion which fails midway changes nothing.
 */
#include "books/assets/asset_card.h"
#include "schema/assets.h"
#include "support/failing_statements.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct AssetCards : TestCompany, testing::Test {
    // Without a date the card counts as not yet disposed of. Each card gets one line in both line
    // tables.
    Id card(const QString& number, Date disposed = {})
    {
        const Id id = db.insert(Record(Maj1::table()).set(Maj1::invent, number).set(Maj1::datvyr, disposed));
        db.insert(Record(Maj1z::table()).set(Maj1z::id_hlava, id).set(Maj1z::kcs, 1000));
        db.insert(Record(Maj1r::table()).set(Maj1r::id_hlava, id));
        return id;
    }
};

TEST_F(AssetCards, OnlyADisposedCardIsDeletedAndWithItsLines)
{
    const Id kept = card("0001");
    const Id disposed = card("0002", company.workingDate());
    const QString refusal = "Tento majetek nebyl dosud vyřazen. Kartu nelze vymazat!";
    EXPECT_EQ(errorOf([&] { requireAssetCardDeletable(db.get(Maj1::table(), kept)); }), refusal);
    EXPECT_EQ(errorOf([&] { deleteAssetCard(company, kept, SavedBy::run()); }), refusal);
    EXPECT_TRUE(db.find(Maj1::table(), kept));

    const Records before = db.select(Query(Maj1z::table()));
    // The check compares the Maj1z lines of both cards with those read beforehand, so a failed
    // deletion must restore what it had removed. The expectations below need the deletion to have
    // succeeded in the end.
    failEachStatement(
        db, [&] { deleteAssetCard(company, disposed, SavedBy::run()); },
        [&] { ASSERT_TRUE(db.select(Query(Maj1z::table())) == before); });
    EXPECT_FALSE(db.find(Maj1::table(), disposed));
    EXPECT_TRUE(db.rowsOf(Maj1z::table(), disposed).empty());
    EXPECT_TRUE(db.rowsOf(Maj1r::table(), disposed).empty());
    EXPECT_EQ(db.rowsOf(Maj1z::table(), kept).size(), 1u);
    EXPECT_EQ(db.rowsOf(Maj1r::table(), kept).size(), 1u);
}

} // namespace
} // namespace kolt
