/*
 * Copies table by table in one transaction on the target, comparing SHA-256 hashes of both sides
 * before the next table.
 */
#include "store/copy.h"

#include "base/error.h"
#include "store/migration.h"

#include <QCryptographicHash>

namespace kolt {

namespace {

QByteArray fingerprint(Database& database, const Table& table)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    database.forEach(table, [&](const Record& record) {
        // The zero byte ends each value, so that "ab", "c" and "a", "bc" hash differently.
        for (const Value& value : record.values())
            hash.addData(value.toPlain().toUtf8() + '\0');
    });
    return hash.result();
}

} // namespace

void copyDatabase(Database& source, Database& target, const Progress& progress)
{
    Transaction transaction(target);
    int done = 0;
    for (const Table* table : headersFirst(source.tables())) {
        progress(done++, std::ssize(source.tables()));
        source.forEach(*table, [&](const Record& record) { target.insert(Record(record)); });
        // Records that bring their ids draw none from the target's counter, so it is set apart.
        target.setLastId(*table, source.lastId(*table));
        if (fingerprint(source, *table) != fingerprint(target, *table))
            throw Error(QString("Kopie tabulky %1 se liší od původní.").arg(table->name()));
    }
    transaction.commit();
}

} // namespace kolt
