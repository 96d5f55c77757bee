#include "books/transfer/deducted_advances.h"

#include "company/company.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

/// `bapoza` is the letter by which a deduction names the table of rows.
void relink(Database& db, const Table& rows, const QString& bapoza)
{
    const Filter looseRow = Bankar::doklad_fa > QString() && !oneOf(Bankar::id_poh1dz, Poh1dz::id, Poh1dz::table());
    const Filter looseDeduction = Poh1dz::bapoza == bapoza && !oneOf(Poh1dz::id_bapo, idColumn, rows);
    // The rows that name an invoice are found by that index, in its order; asked as "not empty" or in the order of
    // the ids, they would be looked for among every row of the register. They are linked in the order of the ids.
    Records loose = db.select(Query(rows).where(looseRow).orderBy(Bankar::doklad_fa));
    std::ranges::sort(loose, {}, &Record::id);
    for (const Record& row : loose) {
        const Filter ofInvoice = oneOf(Poh1dz::id_hlava, Poh1::id, Poh1::doklad == row[Bankar::doklad_fa]);
        const Records candidates = db.select(looseDeduction && ofInvoice);
        auto deduction =
            std::ranges::find(candidates, row[Bankar::kcs], [](const Record& each) { return each[Poh1dz::kc]; });
        if (deduction == candidates.end())
            deduction = candidates.begin();

        Record linked = Record(row).clear({Bankar::id_poh1, Bankar::id_poh1dz});
        if (deduction != candidates.end()) {
            linked.set(Bankar::id_poh1, (*deduction)[Poh1dz::id_hlava]).set(Bankar::id_poh1dz, deduction->id());
            db.update(Poh1dz::id == deduction->id(), {{Poh1dz::id_bapo, row.id()}});
        }
        db.update(row, linked);
    }
}

} // namespace

void relinkDeductedAdvances(Company& company)
{
    relink(company.db, Bankar::table(), "B");
    relink(company.db, Pokladr::table(), "P");
}

} // namespace kolt
