#include "books/transfer/export.h"

#include "books/transfer/postings.h"
#include "company/company.h"

namespace kolt {

namespace {

void addRows(Database& db, const Table& rows, Package& package)
{
    const ColumnInfo& link = *rows.parentLink();
    package[rows] = db.select(Query(rows).where(oneOfIds(link.column, idsIn(package[link.shape.parent()]))));
}

} // namespace

Package exportPackage(Company& company, const Transfer& transfer, const Query& records, const Answerer& answerer)
{
    KOLT_ASSERT(records.table() == transfer.table);
    Database& db = company.db;
    Package package;
    package[transfer.table] = db.select(transfer.unfiltered ? Query(transfer.table) : records.unordered());
    for (const PackageTable& rows : transfer.rows)
        addRows(db, *rows.table, package);
    packPostings(company, transfer, package);
    if (transfer.exp1)
        transfer.exp1(company, package, answerer);
    return package;
}

} // namespace kolt
