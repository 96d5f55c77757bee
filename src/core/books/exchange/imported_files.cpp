/*
 * Identifies imported content by its SHA-256 and keeps one database record for each document taken
 * from it. A caller records a document together with its file's fingerprint and, for a file of
 * many, its item's; a later import asks by the item's fingerprint whether a document it brought
 * still exists.
 */
#include "books/exchange/imported_files.h"

#include "base/error.h"
#include "base/text.h"
#include "company/company.h"
#include "schema/system.h"
#include "store/database.h"

#include <QCryptographicHash>
#include <QFile>

namespace kolt {

QString fingerprintOf(const QByteArray& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

QString fingerprintOfFile(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The hash reads from the open file, so opening comes first; a read that fails midway also
    // throws, so that no fingerprint of partial content gets out.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw Error("Soubor " + path + " se nepodařilo přečíst.");
    return QString::fromLatin1(hash.result().toHex());
}

void recordImport(Company& company, const Table& documents, const QString& name, const QString& fingerprint,
                  Id document, qsizetype place, const QString& item)
{
    const int width = Impsoub::table().info(Impsoub::soubor).shape.width;
    // A name of exactly the column's width still fits: at a width of 100, one of 100 characters
    // leaves cely_nazev empty, and one of 101 is shortened in soubor and kept whole in cely_nazev.
    const bool isLong = name.size() > width;
    // Nothing looks the record up by its id, so that it goes to the server with the check that reads it back.
    company.db.insertLaterWithoutId(Record(Impsoub::table())
                                        .set(Impsoub::tabulka, documents.name())
                                        .set(Impsoub::otisk, fingerprint)
                                        .set(Impsoub::soubor, shortened(name, width))
                                        .set(Impsoub::cely_nazev, isLong ? name : QString())
                                        .set(Impsoub::id_hlava, document)
                                        .set(Impsoub::cas, company.now())
                                        .set(Impsoub::poradi, static_cast<int>(place))
                                        .set(Impsoub::otisk_pol, item));
}

bool itemTakenBefore(Database& db, const Table& documents, const QString& item)
{
    // An item deleted and imported again has several records, so a missing document only moves the
    // search on to the next one. The register's name is part of the condition because id_hlava is
    // looked up in that register's table alone.
    for (const Values& file :
         db.rows(Query(Impsoub::table()).where(Impsoub::tabulka == documents.name() && Impsoub::otisk_pol == item),
                 {Impsoub::id_hlava}))
        if (db.find(documents, file[0].as<Id>()))
            return true;
    return false;
}

} // namespace kolt
