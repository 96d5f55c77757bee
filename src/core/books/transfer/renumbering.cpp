/*
 * Moves a package from the sender's ids to ids reserved in the company. Each table first gets new
 * ids and a map from old to new; then the links are rewritten through the map of the table they
 * point to, and links out of the package are looked up by document number. The maps live only for
 * one call of renumber.
 */
#include "books/transfer/renumbering.h"

#include "books/fields.h"
#include "company/company.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

/// Gaps between ids are kept, unless they would use up more of the counter than this.
constexpr qint64 mostWastedIds = 1'000'000;

/// The new id for each of the sender's.
using NewIds = std::map<Id, Id>;

// Ids 5, 7 and 10 span 6, so six ids are reserved; if the first is 101, the records become 101,
// 103 and 106. Without gaps they would be 101, 102 and 103.
NewIds giveNewIds(Database& db, const Table& table, Records& records)
{
    NewIds newIds;
    if (records.empty())
        return newIds;
    const Ids ids = idsIn(records);
    const int count = static_cast<int>(ids.size());
    const auto [lowest, highest] = std::ranges::minmax(ids);
    const qint64 span = qint64(highest) - lowest + 1;
    // Repeated ids rule out keeping the gaps, since two records would then get the same new id. In
    // the map the later of them wins, so links follow that one.
    const bool keepsGaps = std::set(ids.begin(), ids.end()).size() == ids.size() && span - count <= mostWastedIds;

    const Id first = db.reserveIds(table, keepsGaps ? static_cast<int>(span) : count);
    for (int place = 0; place < count; ++place) {
        const Id id = first + (keepsGaps ? ids[place] - lowest : place);
        newIds[ids[place]] = id;
        records[place].set(idColumn, id);
    }
    return newIds;
}

bool isLink(const ColumnInfo& info)
{
    const bool holdsId = info.shape.type == Type::Integer && info.shape.width == types::Link.width;
    return holdsId && info.name.startsWith("id") && !info.column.sameName(idColumn);
}

// These links keep the sender's id here, because what they name is matched elsewhere.
bool namesPaidDocument(const Table& table, const ColumnInfo& link)
{
    return link.column.sameName(field::id_evid) && (table.has(field::sparovano) || table == Uct8r::table());
}

/// The table of the package that a link points into; null when it points outside.
const Table* targetOf(const Table& table, const ColumnInfo& link, const Transfer& transfer, const Table* journal)
{
    // The order matters: a declared parent wins, then the journal, then the transfer's inner
    // links, and only then the special case of expected entries.
    if (link.shape.parent)
        return &link.shape.parent();
    if (table == transfer.table && link.column.sameName(field::id_denik))
        return journal;
    for (const InnerLink& inner : transfer.innerLinks)
        if (inner.link.table() == &table && inner.link.sameName(link.column))
            return &inner.target;

    // An expected entry names its own document, and the payment rows that settle its differences.
    if (table != Uct9::table() && table != Uct9r::table())
        return nullptr;
    if (link.column.sameName(field::id_evid))
        return &transfer.table;
    const auto payments = std::ranges::find(transfer.rows, Presence::Payments, &PackageTable::presence);
    return payments == transfer.rows.end() ? nullptr : payments->table;
}

// An id that is not in the map becomes 0. Zero itself is followed only for parent links, where a
// header may really have had id 0; elsewhere it means no link.
void follow(Records& records, const AnyColumn& link, const NewIds& newIds, bool zeroIsNone)
{
    for (Record& record : records) {
        const Id old = record.value(link).integer();
        const auto found = newIds.find(old);
        record.setValue(link, found == newIds.end() || (old == 0 && zeroIsNone) ? 0 : found->second);
    }
}

void findByNumber(Database& db, const OuterLink& outer, Package& package)
{
    for (Record& record : package[*outer.link.table()])
        if (!record[outer.number].isEmpty())
            record.set(outer.link, db.value(idColumn, outer.targetNumber == record[outer.number]).integer());
}

} // namespace

void renumber(Company& company, const Transfer& transfer, Package& package)
{
    const auto list = coprevadet(company, transfer);
    // Relies on coprevadet putting the journal's documents first whenever the transfer carries a
    // journal.
    const Table* journal = transfer.carriesJournal ? list.front().table : nullptr;

    // All tables are numbered before any link is followed, as a link may point to a table later in
    // the list.
    std::map<const Table*, NewIds> newIds;
    for (const PackageTable& listed : list)
        newIds[listed.table] = giveNewIds(company.db, *listed.table, package[*listed.table]);
    for (const PackageTable& listed : list)
        for (const ColumnInfo& info : listed.table->columns())
            if (isLink(info) && !namesPaidDocument(*listed.table, info))
                follow(package[*listed.table], info.column, newIds[targetOf(*listed.table, info, transfer, journal)],
                       !info.shape.parent);
    // This comes last because following the links would empty what was looked up here.
    for (const OuterLink& outer : transfer.outerLinks)
        findByNumber(company.db, outer, package);
}

} // namespace kolt
