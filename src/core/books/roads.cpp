#include "books/roads.h"

#include "base/error.h"
#include "books/invoice/profile.h"
#include "books/money/money_register.h"
#include "books/payments/payable_registers.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/jobs.h"
#include "schema/ledger.h"
#include "schema/payment_orders.h"
#include "schema/received_orders.h"

#include <map>

namespace kolt {

namespace {

using Roads = std::map<const Table*, QString>;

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

const Roads& roads()
{
    static const Roads all = [] {
        Roads roads;
        for (const PayableRegister& payable : payableRegisters()) {
            // Its payments are written by its road and by those of the money documents that pay it.
            if (const InvoiceProfile* invoices = invoiceProfileOf(payable.documents)) {
                addInvoices(roads, *invoices);
                roads.emplace(&payable.payments, "writeInvoice");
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
    if (const QString road = roadOf(table); !road.isEmpty())
        programmingError(QString("the records of %1 are written and deleted by %2, not by the generic record road")
                             .arg(table.name(), road));
}

} // namespace kolt
