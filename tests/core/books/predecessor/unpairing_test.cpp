#include "books/fields.h"
#include "books/transfer/predecessor/unpairing.h"
#include "store/database.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

#include <random>

namespace kolt::predecessor {
namespace {

/// Paying documents and rows of every paying register, paired or not, with numbers of a small pool, the same for a
/// seed in any company: more of the bank's entries than one page of the walk holds.
void drawPayers(Database& db, unsigned seed)
{
    std::mt19937 random(seed);
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const auto number = [&] { return QString("FV%1").arg(random() % 40, 4, 10, QChar('0')); };
    const auto pair = [&](Record& record) {
        const bool paired = chance(60);
        record.set(field::sparovano, paired);
        if (paired || chance(20))
            record.set(field::spardoklad, number());
        if (record.has(field::sparevid))
            record.set(field::sparevid, QString(chance(50) ? "PFV" : "VFP"));
        for (const Column<Id>& link : {field::id_evid, field::id_plat})
            if (record.has(link))
                record.set(link, Id(1 + random() % 500));
    };
    Transaction transaction(db);
    for (const PayingRegister& paying : payingRegisters()) {
        const int documents = &paying.documents == &payingRegisters()[2].documents ? 2'300 : 120;
        for (int each = 0; each < documents; ++each) {
            Record document(paying.documents);
            document.set(field::doklad, QString("D%1").arg(each));
            if (document.has(field::pv))
                document.set(field::pv, QString(chance(50) ? "P" : "V"));
            pair(document);
            const Id header = db.insert(document);
            if (!paying.rows)
                continue;
            for (int row = int(random() % 3); row > 0; --row) {
                Record line(*paying.rows);
                line.set(field::id_hlava, header);
                if (line.has(field::pv) && chance(30))
                    line.set(field::pv, QString(chance(50) ? "P" : "V"));
                pair(line);
                db.insert(line);
            }
        }
    }
    transaction.commit();
}

/// Every paying record, table by table in the order of their ids.
std::vector<Records> payers(Database& db)
{
    std::vector<Records> all;
    for (const PayingRegister& paying : payingRegisters()) {
        all.push_back(db.select(Query(paying.documents).orderBy(idColumn)));
        if (paying.rows)
            all.push_back(db.select(Query(*paying.rows).orderBy(idColumn)));
    }
    return all;
}

// The take-over unpairs what paid the debts that it left out by walking the paired records a page at a time, where
// the few debts of another kind are looked up by their numbers. Over drawn payers and numbers left out, the walk
// unpairs the same records, and tells the same payers, as the lookup by the numbers.
TEST(Unpairing, WalkingThePairedRecordsUnpairsWhatLookingUpTheNumbersDoes)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed * 7919);
        QSet<std::pair<QString, QString>> leftOut;
        QStringList numbers;
        for (int each = 0; each < 40; ++each)
            if (random() % 3 == 0) {
                const QString number = QString("FV%1").arg(each, 4, 10, QChar('0'));
                numbers << number;
                leftOut.insert({random() % 2 ? "P" : "V", number});
            }
        const auto unpairs = [&](const QString& direction, const QString& number, const QString&) {
            return leftOut.contains({direction, number});
        };
        TestCompany byNumbers;
        TestCompany walked;
        drawPayers(byNumbers.db, seed);
        drawPayers(walked.db, seed);
        ASSERT_EQ(payers(byNumbers.db), payers(walked.db));

        const std::vector<UnpairedPayer> lookedUp = unpairEverywhere(byNumbers.db, numbers, unpairs);
        const std::vector<UnpairedPayer> walk = unpairEverywhere(
            walked.db, [&](const QString& number) { return numbers.contains(number); }, unpairs);
        EXPECT_GT(lookedUp.size(), 100u);
        EXPECT_EQ(lookedUp, walk);
        EXPECT_EQ(payers(byNumbers.db), payers(walked.db));
    }
}

} // namespace
} // namespace kolt::predecessor
