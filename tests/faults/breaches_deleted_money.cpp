/*
 * Looks for what deletions left behind, reading the books without changing them and returning a
 * line of text for each breach. One check gathers the journal documents that the remaining
 * documents name, then goes through the journals for others of the same sources. The other
 * compares the parent ids in the row tables with the ids of the documents still there.
 */
#include "bookkeeping.h"

#include "books/ledger/journal.h"
#include "books/posting/posting_sources.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/jobs.h"

#include <set>

namespace kolt {

QStringList postingsOfDeletedMoneyDocuments(Company& company)
{
    Database& db = company.db;
    std::set<QString> titles;
    std::set<std::pair<QString, Id>> named; // the journal and the id of each journal document that a document names
    for (const Table* documents : {&Poklad::table(), &Banka::table(), &Uct5::table()}) {
        titles.insert(journalTitle(company, postingSourceOf(*documents)));
        db.forEach(Query(*documents).where(field::id_denik != 0), [&](const Record& document) {
            // The journal's name is part of the key because ids are unique only within a table: id
            // 5 in one journal must not excuse id 5 in another.
            named.emplace(journalOf(company, document).documents.name(), document[field::id_denik]);
        });
    }
    constexpr Column<QString> source{"zdroj"}; // of every journal
    QStringList breaches;
    for (const Journal& journal : journals())
        db.forEach(Query(journal.documents), [&](const Record& head) {
            // Journal documents of other sources are passed over, since the three registers read
            // above could not name them.
            if (titles.contains(head[source]) && !named.contains({journal.documents.name(), head.id()}))
                breaches << QString("the journal document %1 of %2 in %3 is left behind by its deleted document")
                                .arg(head[field::doklad], head[source], journal.documents.name());
        });
    return breaches;
}

QStringList rowsOfDeletedMoneyDocumentsAndJobs(Database& db)
{
    QStringList breaches;
    for (const Table* rows :
         {&Pokladr::table(), &Pokladrr::table(), &Bankar::table(), &Uct5r::table(), &Zak1n::table()}) {
        const ColumnInfo& link = *rows->parentLink();
        const Ids headers = db.ids(Query(link.shape.parent()));
        for (const Record& row : db.select(Query(*rows).where(!oneOfIds(link.column, headers))))
            breaches << QString("%1 %2 has no document").arg(rows->name()).arg(row.id());
    }
    return breaches;
}

} // namespace kolt
