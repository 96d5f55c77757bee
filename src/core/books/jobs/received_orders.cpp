/*
 * Checks, stores and deletes received orders. A save passes through the user's right, the field
 * checks, the header, the rows and, for a new order, the stock reserve, all inside one
 * transaction. A deletion tests the stored order, first for the user's right and then for its
 * fulfilled flag.
 */
#include "books/jobs/received_orders.h"

#include "base/error.h"
#include "books/document/document_records.h"
#include "books/stock/reservation.h"
#include "company/codes.h"
#include "company/company.h"
#include "schema/partners.h"
#include "schema/received_orders.h"
#include "store/database.h"

namespace kolt {

FieldRefusals receivedOrderRefusals(Database& db, const Record& order)
{
    FieldRefusals refusals;
    if (order[Obj1::doklad].isEmpty())
        refuseIf(refusals, true, Obj1::doklad, "Číslo objednávky nemůže být prázdné!");
    else
        refuseIf(refusals, !Jedin(db, order, Obj1::doklad), Obj1::doklad, "Toto číslo objednávky je již zapsáno!");
    refuseIf(refusals, order[Obj1::datum].isEmpty(), Obj1::datum, "Datum objednávky nemůže být prázdné!");
    refuseIf(refusals, !order[Obj1::icoodb].isEmpty() && !db.exists(Cisico::ico == order[Obj1::icoodb]), Obj1::icoodb,
             "Firma nebyla nalezena v Číselníku organizací!");
    refuseIf(refusals, order[Obj1::sklad].isEmpty(), Obj1::sklad, "Sklad musí být vyplněn!");
    return refusals;
}

void writeReceivedOrder(ReceivedOrder order, const SavedBy& by)
{
    Database& db = order.company.db;
    // Copies take the changes, and the caller's order receives them after the commit.
    Record header = order.order;
    Records rows = order.rows;

    Transaction transaction(db);
    // A header whose id is not found is handled like one without an id, so it counts as new and
    // reserves stock.
    const std::optional<Record> stored = header.id() == 0 ? std::nullopt : db.find(Obj1::table(), header.id());
    requireSavable(order.company, receivedOrderEditRules, stored ? &*stored : nullptr, by);
    if (const QStringList refused = textsOf(receivedOrderRefusals(db, header)); !refused.isEmpty())
        throw Refusal(refused.join('\n'), "Přijaté objednávky");
    writeHeader(db, stored ? &*stored : nullptr, header);
    writeRowsOf(db, header, stored ? db.rowsOf(Obj1r::table(), header.id()) : Records(), rows);
    // The reserve is raised before the commit, so a failure here takes the written order back with
    // it. A new order without rows is still saved, with a warning.
    if (!stored && !order.replacesSaved) {
        reserveOrderedStock(db, header, rows);
        if (rows.empty())
            warn(order.notices, "Nenalezeny žádné řádky objednavky", "Evidence objednávek");
    }
    transaction.commit();

    order.order = std::move(header);
    order.rows = std::move(rows);
}

void requireReceivedOrderDeletable(const Record& order)
{
    if (!order[Obj1::vykryto])
        throw Refusal("Objednávka dosud není vykryta a nejde smazat", "Mazání objednávky");
}

void deleteReceivedOrder(Company& company, Id order, const SavedBy& by)
{
    // The callback is given the order as stored, so a fulfilled flag set in a window but not saved
    // does not permit the deletion.
    deleteStoredDocument(company.db, Obj1::table(), order, [&](const Record& stored) {
        requireDeletable(company, receivedOrderEditRules, stored, by);
        requireReceivedOrderDeletable(stored);
    });
}

} // namespace kolt
