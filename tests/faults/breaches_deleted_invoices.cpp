// What the deletions of invoices, advance invoices and debts must leave in the books.

#include "bookkeeping.h"

#include "books/fields.h"
#include "books/ledger/journal.h"
#include "books/posting/posting_sources.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/payables.h"

namespace kolt {

namespace {

/// The registers whose documents the processes delete.
const std::vector<const Table*> deletedRegisters{&Poh1::table(), &Poh3::table(), &Poh2::table(),
                                                 &Zav2::table(), &Zav3::table(), &Zav4::table()};

/// The rows of the table that hang on no document of `documents`.
QStringList rowsWithoutDocument(Database& db, const Table& documents, const Table& rows)
{
    const ColumnInfo& link = *rows.parentLink();
    QStringList breaches;
    for (const Record& row : db.select(Query(rows).where(!oneOfIds(link.column, db.ids(Query(documents))))))
        breaches << QString("%1 %2 is left of a deleted %3").arg(rows.name()).arg(row.id()).arg(documents.name());
    return breaches;
}

/// The journal documents of the register's source, in the books' journal and the archive's, that no document of the
/// register posts.
QStringList postingsWithoutDocument(Company& company, const Table& documents)
{
    Database& db = company.db;
    std::set<std::pair<QString, Id>> posted;
    db.forEach(Query(documents), [&](const Record& document) {
        posted.insert({journalOf(company, document).documents.name(), document[field::id_denik]});
    });
    const QString source = journalTitle(company, postingSourceOf(documents));
    QStringList breaches;
    for (const Table* journal : {&Uct2::table(), &Uct2c::table()})
        for (const Record& head : db.select(Query(*journal).where(Uct2::zdroj == source)))
            if (!posted.contains({journal->name(), head.id()}))
                breaches << QString("the posting %1 %2 of a deleted %3 is left behind")
                                .arg(journal->name(), head[Uct2::doklad], documents.name());
    return breaches;
}

/// What a document of the deletions holds while it is there: its rows of each table.
struct Whole {
    const Table& documents;
    std::vector<std::pair<const Table*, int>> rows;
};

const std::vector<Whole> wholeDeletedDocuments{
    {Poh1::table(), {{&Poh1r::table(), 1}, {&Poh1p::table(), 1}}},
    {Poh3::table(), {{&Poh3r::table(), 1}}},
    {Zav4::table(), {{&Zav4k::table(), 3}, {&Zav4s::table(), 1}, {&Zav4p::table(), 1}}},
};

/// A document of the deletions whose deletion a kill cut off has all its rows.
QStringList brokenDeletedDocuments(Database& db)
{
    QStringList breaches;
    for (const Whole& whole : wholeDeletedDocuments) {
        const Column<QString> subject = payableRegisterOf(whole.documents)->subject;
        for (const Record& document : db.select(Query(whole.documents).where(contains(subject, "/deleted"))))
            for (const auto& [rows, count] : whole.rows)
                if (db.count(Query(*rows).where(field::id_hlava == document.id())) != count)
                    breaches << QString("the %1 %2 that was to be deleted is not whole: its %3")
                                    .arg(whole.documents.name(), document[subject], rows->name());
    }
    return breaches;
}

} // namespace

QStringList seriesNumbers(Database& db, const Table& documents, const std::vector<const Bookkeeping*>& processes,
                          const Column<QString>& number)
{
    QStringList numbers;
    db.forEach(Query(documents), [&](const Record& document) {
        if (!valueOr(document, field::archiv))
            numbers << document[number];
    });
    // A deletion tried again while another workstation held what it changes is told of again.
    std::map<Id, QString> deleted;
    for (const Bookkeeping* process : processes)
        if (const auto told = process->deletedNumbers.find(documents.name()); told != process->deletedNumbers.end())
            deleted.insert(told->second.begin(), told->second.end());
    for (const auto& [id, given] : deleted)
        if (!db.find(documents, id))
            numbers << given;
    return numbers;
}

QStringList leftOfDeletedDocuments(Company& company)
{
    Database& db = company.db;
    QStringList breaches = brokenDeletedDocuments(db);
    for (const Table* documents : deletedRegisters) {
        for (const Table* rows : db.tables())
            if (const ColumnInfo* link = rows->parentLink(); link && link->shape.parent() == *documents)
                breaches << rowsWithoutDocument(db, *documents, *rows);
        if (*documents != Zav4::table())
            breaches << postingsWithoutDocument(company, *documents);
    }
    return breaches;
}

} // namespace kolt
