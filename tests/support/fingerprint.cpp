/*
 * Digests each table's records field by field, so that two states of a company can be compared
 * table by table without keeping their contents.
 */
#include "fingerprint.h"

#include <QCryptographicHash>

namespace kolt {

Fingerprint fingerprint(Database& db)
{
    Fingerprint tables;
    for (const Table* table : db.tables()) {
        QCryptographicHash digest(QCryptographicHash::Sha256);
        // The digest depends on the order of the records, so it is fixed by id.
        db.forEach(Query(*table).orderBy(idColumn), [&](const Record& record) {
            for (const ColumnInfo& info : table->columns())
                digest.addData((record.value(info.column).toPlain() + '\t').toUtf8());
            digest.addData("\n");
        });
        tables[table->name()] = digest.result();
    }
    return tables;
}

QStringList changedTables(const Fingerprint& before, const Fingerprint& after)
{
    QStringList changed;
    // Both must hold the same tables: at() throws for a missing one.
    for (const auto& [table, digest] : after)
        if (before.at(table) != digest)
            changed << table;
    return changed;
}

} // namespace kolt
