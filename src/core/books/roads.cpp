/*
 * Records which tables are written by a function of their own, and carries out the plain write and
 * delete for the tables that are not. The map from table to function name is filled once, on first
 * use, from the payable registers, the money registers and a fixed list. Both generic functions
 * consult it before they open their transaction. The claim of a unique key works apart from the
 * map: it belongs inside a save whose caller holds the locks.
 */
#include "books/roads.h"

#include "base/error.h"
#include "books/invoice/profile.h"
#include "books/money/money_register.h"
#include "books/payments/payable_registers.h"
#include "company/codes.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/jobs.h"
#include "schema/ledger.h"
#include "schema/payment_orders.h"
#include "schema/received_orders.h"
#include "store/database.h"
#include "store/locks.h"

#include <map>

namespace kolt {

namespace {

using Roads = std::map<const Table*, QString>;

// Tables that a profile does not have are null and are skipped. An entry already in the map is
// kept, as emplace does not overwrite.
void addInvoices(Roads& roads, const InvoiceProfile& invoices)
{
    for (const Table* table :
         {&invoices.header(), &invoices.rows, invoices.sources, invoices.retentions, invoices.deductions})
        if (table)
            roads.emplace(table, "writeInvoice");
}

void addMoneyDocuments(Roads& roads, const MoneyRegister& book)
{
    for (const Table* table : {&book.header, book.rows, book.goods})
        if (table)
            roads.emplace(table, "writeMoneyDocument");
}

// The keys are addresses, so a lookup succeeds only with the very Table object that the schema or
// a register hands out, not with a copy of it.
const Roads& roads()
{
    static const Roads all = [] {
        Roads roads;
        for (const PayableRegister& payable : payableRegisters()) {
            // Its payments are written by its road and by those of the money documents that pay it.
            if (const InvoiceProfile* invoices = invoiceProfileOf(payable.documents)) {
                addInvoices(roads, *invoices);
                roads.emplace(&payable.payments, "writeInvoice");
                // Without this the loop below would go on to offer the invoice register's tables
                // to writeDebtDocument.
                continue;
            }
            for (const Table* table : {&payable.documents, &payable.payments, payable.instalments})
                if (table)
                    roads.emplace(table, "writeDebtDocument");
        }
        for (const MoneyRegister* book : {&cashBook(), &bankStatements(), &generalDocuments(), &foreignCashBook(),
                                          &setOffs(), &foreignSetOffs(), &foreignBankStatements()})
            addMoneyDocuments(roads, *book);
        const std::pair<const Table*, QString> others[] = {
            {&Danzal::table(), "writeTaxAdvance"},
            {&Maj1::table(), "writeAssetCard"},
            {&Maj1z::table(), "writeAssetCard"},
            {&Maj1r::table(), "writeAssetCard"},
            {&Zak1::table(), "writeJob"},
            {&Zak2::table(), "writeCalculation"},
            {&Zak2m::table(), "writeCalculation"},
            {&Zak2v::table(), "writeCalculation"},
            {&Obj1::table(), "writeReceivedOrder"},
            {&Obj1r::table(), "writeReceivedOrder"},
            {&Banprik::table(), "writePaymentOrder"},
            {&Banpri_z::table(), "writePaymentOrder"},
            {&Uct2::table(), "writeJournalDocument"},
            {&Uct2r::table(), "writeJournalDocument"},
            {&Uct2c::table(), "writeJournalDocument"},
            {&Uct2rc::table(), "writeJournalDocument"},
        };
        // Like emplace, this keeps an entry that the registers above have already made.
        roads.insert(std::begin(others), std::end(others));
        return roads;
    }();
    return all;
}

} // namespace

QString roadOf(const Table& table)
{
    const auto road = roads().find(&table);
    return road == roads().end() ? QString() : road->second;
}

void requireGenericRoad(const Table& table)
{
    // An empty name means that the table is not in the map and the generic functions may write it.
    if (const QString road = roadOf(table); !road.isEmpty())
        programmingError(QString("the records of %1 are written and deleted by %2, not by the generic record road")
                             .arg(table.name(), road));
}

void writeGenericRecord(Database& db, const Record& stored, Record& record, const std::vector<GenericRows>& rows,
                        const GenericSteps& steps)
{
    // The record's table and those of all its rows are checked before anything is written, so a
    // refusal leaves the database as it was.
    requireGenericRoad(record.table());
    for (const GenericRows& each : rows)
        requireGenericRoad(each.table);
    // What is written so far, so that the second write changes only what the steps between changed.
    Record written = stored;
    // Copies, because each pass moves them forward while the caller's stored rows are const. They
    // are matched to the rows by index.
    std::vector<Records> writtenRows;
    for (const GenericRows& each : rows)
        writtenRows.push_back(each.stored);
    const auto writeChanges = [&] {
        // A new record is inserted on the first pass. The second relies on the id that the record
        // then carries: with it the pass updates, with 0 it would insert again.
        if (written.id() == 0)
            db.insert(record);
        else
            db.update(written, record);
        // Moves the base of comparison on, for the record here and for each table's rows below.
        written = record;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            db.writeRows(writtenRows[i], rows[i].rows);
            writtenRows[i] = rows[i].rows;
        }
    };

    Transaction transaction(db);
    // Numbers are drawn inside the transaction, before the first write. The following step runs
    // between the two writes, so it can use the stored record and change it or its rows again. If
    // either step throws, the commit is not reached.
    steps.numbering();
    writeChanges();
    steps.following();
    writeChanges();
    transaction.commit();
}

void deleteGenericRecord(Database& db, const Table& table, Id id, const std::function<void()>& dependents)
{
    requireGenericRoad(table);
    Transaction transaction(db);
    // Runs first, while the record still exists, and within the transaction, so a throw here
    // prevents the removal too.
    dependents();
    db.remove(table, id); // its own rows go with it
    transaction.commit();
}

void claimUniqueKey(Database& db, Locks& locks, const Record& record, const AnyColumn& key, const QString& taken)
{
    // Trimmed, so that " A1 " and "A1" claim the same name; for a column kod that name is
    // "kod=A1".
    const QString value = record.value(key).toPlain().trimmed();
    const ColumnInfo& info = record.table().info(key);
    // The name is locked before the search for a duplicate. The other way round, two workstations
    // could both find none and then both save.
    if (!locks.tryName(record.table(), info.name + '=' + value))
        throw Refusal(QString("Záznam se stejným údajem „%1“ právě někdo mění.\nZkuste to znovu za chvíli.")
                          .arg(info.captionOrName()));
    if (!Jedin(db, record, key))
        throw Refusal(taken);
}

} // namespace kolt
