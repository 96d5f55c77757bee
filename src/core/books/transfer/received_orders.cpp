#include "schema/received_orders.h"
#include "books/jobs/received_orders.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "schema/code_lists.h"
#include "store/database.h"

#include <memory>
#include <set>

namespace kolt::transfers {

namespace {

QStringList refusalsOf(Company& company, const Record& order)
{
    QStringList refused = textsOf(receivedOrderRefusals(company.db, order));
    // A new order takes its warehouse from the list of warehouses. The save of a stored one does not ask again, so
    // that an order of a warehouse since removed can still be marked fulfilled.
    const QString sklad = order[Obj1::sklad];
    if (!sklad.isEmpty() && !company.db.exists(Cisskl::sklad == sklad))
        refused << QString("Sklad: kód %1 nebyl nalezen.").arg(sklad);
    return refused;
}

} // namespace

/// The orders of a package are saved with their rows through the register's own save, within the import's
/// transaction, and those that it adds reserve their rows' quantities as a new order does: an order that replaces a
/// present one of its number reserved when it was first saved. An order that the register's own save would refuse
/// refuses the whole package before anything is reserved.
Transfer receivedOrders()
{
    Transfer transfer{Obj1::table(), 0, {Obj1::doklad}, PresentRecords::Stay, {Obj1r::table()}};
    transfer.repeatedKey = "Toto číslo objednávky je již zapsáno!";
    transfer.refusals = [](Company& company, const Package&, const Record& order, const Records&) {
        return refusalsOf(company, order);
    };
    transfer.importAction = "Aktualizuji rezervaci. Čekejte....";
    auto present = std::make_shared<std::set<QString>>();
    transfer.imp1_test = [present](Company& company, Package& package) {
        present->clear();
        for (const Record& order : package[Obj1::table()])
            if (company.db.exists(Obj1::doklad == order[Obj1::doklad]))
                present->insert(order[Obj1::doklad]);
    };
    transfer.store = [present](Company& company, Package& package, const Progress& progress) {
        std::map<Id, Records> rows = rowsByHeader(package, Obj1r::table());
        storeEach(
            {Obj1::doklad}, package[Obj1::table()], progress,
            [&](const Record& order) { return refusalsOf(company, order); },
            [&](Record& order) {
                writeReceivedOrder({.company = company,
                                    .order = order,
                                    .rows = rows[order.id()],
                                    .replacesSaved = present->contains(order[Obj1::doklad])},
                                   SavedBy::run());
            });
    };
    return transfer;
}

} // namespace kolt::transfers
