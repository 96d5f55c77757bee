/*
 * Keeps the members of all committees in one table, told apart by a kind code, and replaces the
 * list of one committee as a whole.
 */
#include "company/committees.h"

#include "schema/system.h"
#include "store/database.h"

namespace kolt {

namespace {

QString kindOf(Committee committee)
{
    return committee == Committee::Inventory ? "INV" : "";
}

} // namespace

QStringList dejclenlist(Database& database, Committee committee)
{
    QStringList names;
    for (const Record& member : database.select(Ropoclen::druh == kindOf(committee)))
        names << member[Ropoclen::hodn_chr];
    return names;
}

void storeMembers(Database& database, Committee committee, const QStringList& names)
{
    // The removal and the inserts share one transaction, so that a failed insert does not cost the
    // committee its earlier members.
    Transaction transaction(database);
    database.remove(Ropoclen::druh == kindOf(committee));
    // Names go in one by one in the given order, trimmed; an empty list just clears the committee.
    for (const QString& name : names) {
        if (!name.trimmed().isEmpty())
            database.insert(Record(Ropoclen::table())
                                .set(Ropoclen::druh, kindOf(committee))
                                .set(Ropoclen::hodn_chr, name.trimmed()));
    }
    transaction.commit();
}

} // namespace kolt
