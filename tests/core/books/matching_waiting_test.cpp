#include "books/fields.h"
#include "books/money/money_register.h"
#include "books/payments/matching.h"
#include "books/payments/payable_registers.h"
#include "store/database.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

#include <random>

namespace kolt {
namespace {

/// What the runs read, the plain way: each paying record whose symbol is among those of all open documents.
Ids plainWaiting(Database& db, const MoneyRegister& book, const Filter& filter, const MatchingRule& rule)
{
    Filter open = Filter::nothing();
    for (const PayableRegister& payable : payableRegisters())
        if (!rule.target || &payable == rule.target)
            open = open ||
                   oneOf(field::variabil, field::variabil, Query(payable.documents).where(!Filter(field::zaplaceno)));
    const Filter waiting = !Filter(field::sparovano) && field::variabil != QString() && open;
    const Filter rowsWaiting = book.rows ? oneOf(idColumn, field::id_hlava, Query(*book.rows).where(waiting)) : waiting;
    return db.ids(Query(book.header).where(filter && (waiting || rowsWaiting)).orderBy(idColumn));
}

/// A symbol of a small pool, or none.
QString drawnSymbol(std::mt19937& random)
{
    const int symbol = int(random() % 30);
    return symbol == 0 ? QString() : QString::number(1000 + symbol);
}

/// Open and settled documents of every payable register, and paying records of every money register, paired or not,
/// with symbols of one small pool.
void drawDocuments(Database& db, std::mt19937& random)
{
    Transaction transaction(db);
    for (const PayableRegister& payable : payableRegisters())
        for (int each = 0; each < 15; ++each) {
            Record document(payable.documents);
            document.set(field::variabil, drawnSymbol(random));
            const bool settled = random() % 2 == 0;
            if (document.table().info(field::zaplaceno).shape.type == Type::Flag)
                document.setValue(field::zaplaceno, Value(settled));
            else
                document.setValue(field::zaplaceno, Value(settled ? Date(2026, 3, 1) : Date()));
            db.insert(document);
        }
    for (const MoneyRegister* book : {&bankStatements(), &cashBook(), &generalDocuments(), &foreignCashBook(),
                                      &setOffs(), &foreignSetOffs(), &foreignBankStatements()})
        for (int each = 0; each < 40; ++each) {
            Record header(book->header);
            header.set(field::pv, QString(random() % 2 ? "P" : "V"));
            header.set(field::sparovano, random() % 4 == 0).set(field::variabil, drawnSymbol(random));
            const Id id = db.insert(header);
            if (book->rows)
                for (int row = int(random() % 3); row > 0; --row) {
                    Record line(*book->rows);
                    line.set(field::id_hlava, id).set(field::sparovano, random() % 4 == 0);
                    db.insert(line.set(field::variabil, drawnSymbol(random)));
                }
        }
    transaction.commit();
}

// A run reads the paying records that wait for an open document by each record's own symbol, looked up among the
// documents by their index. Over drawn documents and paying records of every register, for every rule's registers
// and both directions, it reads the same records in the same order as the plain way, which reads the symbols of all
// open documents.
TEST(MatchingWaiting, EachRecordLookingUpItsSymbolFindsWhatTheSymbolsOfAllOpenDocumentsFind)
{
    TestCompany test;
    std::mt19937 random(90);
    drawDocuments(test.db, random);
    std::vector<MatchingRule> rules{MatchingRule{}};
    for (const PayableRegister& payable : payableRegisters())
        rules.push_back({.target = &payable});
    int found = 0;
    for (const MoneyRegister* book : {&bankStatements(), &cashBook(), &generalDocuments(), &foreignCashBook(),
                                      &setOffs(), &foreignSetOffs(), &foreignBankStatements()})
        for (const MatchingRule& rule : rules)
            for (const QString pv : {"P", "V"}) {
                SCOPED_TRACE((book->title + " " + pv + " " + (rule.target ? rule.target->name : "")).toStdString());
                const Filter filter = field::pv == pv;
                const Ids waiting = documentsWaitingToPair(test.company, *book, filter, rule);
                EXPECT_EQ(waiting, plainWaiting(test.db, *book, filter, rule));
                found += int(waiting.size());
            }
    EXPECT_GT(found, 500);
}

} // namespace
} // namespace kolt
