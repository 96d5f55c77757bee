/*
 * Gathers the records a query finds in a main table, with their rows and journal documents, into a
 * package in memory or files in a folder. Main records are packed first, because rows are selected
 * by ids already packed. With `exp1` set, saving also builds the whole package in memory, so that
 * the hook sees all of it.
 */
#include "books/transfer/export.h"

#include "books/transfer/folder.h"
#include "books/transfer/postings.h"
#include "company/company.h"

namespace kolt {

namespace {

void addRows(Database& db, const Table& rows, Package& package)
{
    // The parent's records must already be packed, so `transfer.rows` has to list a parent before
    // its own rows.
    const ColumnInfo& link = *rows.parentLink();
    package[rows] = db.select(Query(rows).where(oneOfIds(link.column, idsIn(package[link.shape.parent()]))));
}

/// The records that the query finds in the main table, with their rows and journal documents.
Package packageOf(Company& company, const Transfer& transfer, const Query& records)
{
    Database& db = company.db;
    Package package;
    package[transfer.table] = db.select(records);
    for (const PackageTable& rows : transfer.rows)
        addRows(db, *rows.table, package);
    packPostings(company, transfer, package);
    return package;
}

} // namespace

Package exportPackage(Company& company, const Transfer& transfer, const Query& records, const Answerer& answerer)
{
    KOLT_ASSERT(records.table() == transfer.table);
    Package package = packageOf(company, transfer, transfer.unfiltered ? Query(transfer.table) : records.unordered());
    if (transfer.exp1)
        transfer.exp1(company, package, answerer);
    return package;
}

qsizetype savePackage(Company& company, const Transfer& transfer, const Query& records, const QString& folder,
                      const Answerer& answerer)
{
    constexpr qsizetype documentsAtATime = 500;
    PackageWriter writer(company, transfer, folder);
    if (transfer.exp1) {
        const Package whole = exportPackage(company, transfer, records, answerer);
        writer.add(whole);
        writer.finish();
        return std::ssize(whole[transfer.table]);
    }
    Ids ids = company.db.ids(transfer.unfiltered ? Query(transfer.table) : records.unordered());
    std::ranges::sort(ids);
    const auto count = static_cast<qsizetype>(ids.size());
    // With 1200 ids the parts hold 500, 500 and 200; with none, only `finish` runs.
    for (qsizetype first = 0; first < count; first += documentsAtATime) {
        const Ids some(ids.begin() + first, ids.begin() + std::min(first + documentsAtATime, count));
        writer.add(packageOf(company, transfer, Query(transfer.table).where(oneOfIds(idColumn, some))));
    }
    // Until now the files lay in a temporary subfolder, so a refusal in `add` leaves an earlier
    // package in place.
    writer.finish();
    return count;
}

} // namespace kolt
