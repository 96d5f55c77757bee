/*
 * Clears the pairing of paying documents and their rows wherever the caller's predicate agrees,
 * and returns who was unpaired and from which number. The two public overloads differ only in how
 * they find candidates: one query by a list of numbers, or a paged read tested by a callback. Both
 * hand that search to unpairAmong, which runs it over the registers, documents first and then
 * rows, while unpairPaying decides on each record and writes it.
 */
#include "books/transfer/predecessor/unpairing.h"

#include "books/fields.h"
#include "books/payments/payable_registers.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/set_offs.h"
#include "store/database.h"

namespace kolt::predecessor {

namespace {

/// Hands the paired records of a table that may pay one of the numbers to the visitor, in the order of their ids.
using Candidates = std::function<void(const Table& table, const std::function<void(const Record&)>& visit)>;

/// Unpairs the candidates of the table where `unpairs` says so, and gives the headers that held them with the number
/// each paid. The header of a row gives the direction of the money and the payer's number.
std::vector<std::pair<Id, QString>> unpairPaying(Database& db, const Table& table, const Candidates& candidates,
                                                 const PayingRegister& paying, const Unpairs& unpairs)
{
    // Tables are told apart by address. A row leads to its document through id_hlava, while a
    // document is its own header and needs no lookup.
    const bool rows = &table != &paying.documents;
    std::vector<std::pair<Id, QString>> paid;
    candidates(table, [&](const Record& record) {
        const Id header = rows ? record[field::id_hlava] : record.id();
        // A row whose header is not found still goes to the predicate, with an empty payer number
        // and an empty pv.
        const auto own = rows ? db.find(paying.documents, header) : std::optional<Record>(record);
        const QString pv = own ? (*own)[field::pv] : QString();
        const QString payer = own ? (*own)[field::doklad] : QString();
        if (!unpairs(paidDirectionOf(record, pv), record[field::spardoklad], payer))
            return;
        paid.emplace_back(header, record[field::spardoklad]);
        Record unpaired = record;
        unpaired.set(field::sparovano, false).set(field::spardoklad, QString());
        if (table.has(field::sparevid))
            unpaired.set(field::sparevid, QString());
        // The registers do not all have these columns, so each is emptied only where the table has
        // it.
        for (const Column<Id>& pairing : {field::id_evid, field::id_plat})
            if (table.has(pairing))
                unpaired.set(pairing, Id(0));
        db.update(record, unpaired);
    });
    return paid;
}

std::vector<UnpairedPayer> unpairAmong(Database& db, const Candidates& candidates, const Unpairs& unpairs)
{
    std::vector<UnpairedPayer> all;
    for (const PayingRegister& paying : payingRegisters()) {
        auto paid = unpairPaying(db, paying.documents, candidates, paying, unpairs);
        if (paying.rows)
            std::ranges::copy(unpairPaying(db, *paying.rows, candidates, paying, unpairs), std::back_inserter(paid));
        // Unique drops only neighbours that are equal, hence the sort. Document 7 with two rows
        // that both paid 120 is told once; had they paid 120 and 121, it would be told twice.
        std::ranges::sort(paid);
        const auto [end, last] = std::ranges::unique(paid);
        paid.erase(end, last);
        for (auto& [document, number] : paid)
            all.push_back({&paying, document, std::move(number)});
    }
    return all;
}

} // namespace

const std::vector<PayingRegister>& payingRegisters()
{
    // The list is static because each UnpairedPayer points at its element here; a list built per
    // call would leave those pointers dangling.
    static const std::vector<PayingRegister> all{
        {Poklad::table(), &Pokladr::table()}, {Poklad_z::table(), nullptr}, {Banka::table(), &Bankar::table()},
        {Banka_z::table(), nullptr},          {Zapoc1::table(), nullptr},   {Zapoc1_z::table(), nullptr},
        {Uct5::table(), &Uct5r::table()},
    };
    return all;
}

std::vector<UnpairedPayer> unpairEverywhere(Database& db, const QStringList& numbers, const Unpairs& unpairs)
{
    const Filter paired = Filter(field::sparovano) && oneOfTexts(field::spardoklad, numbers);
    return unpairAmong(
        db,
        [&](const Table& table, const auto& visit) {
            for (const Record& record : db.select(Query(table).where(paired).orderBy(idColumn)))
                visit(record);
        },
        unpairs);
}

std::vector<UnpairedPayer> unpairEverywhere(Database& db, const std::function<bool(const QString&)>& named,
                                            const Unpairs& unpairs)
{
    constexpr int page = 1'000;
    return unpairAmong(
        db,
        [&](const Table& table, const auto& visit) {
            // Paging goes by the last id seen, not by an offset: visited records may lose
            // sparovano and drop out of the filter, which would shift an offset past unread ones.
            for (Id after = 0;;) {
                const Records records = db.select(
                    Query(table).where(Filter(field::sparovano) && idColumn > after).orderBy(idColumn).limit(page));
                for (const Record& record : records)
                    if (named(record[field::spardoklad]))
                        visit(record);
                // With 2,000 paired records the third page comes back empty and ends the loop
                // here, before back() is called on it.
                if (std::ssize(records) < page)
                    return;
                after = records.back().id();
            }
        },
        unpairs);
}

} // namespace kolt::predecessor
