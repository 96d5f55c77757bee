#include "books/posting/line_split.h"

#include "books/fields.h"

namespace kolt {

Records splitJournalLine(Record& line, const Decimal& amount, const Records& newLines)
{
    Records added;
    Decimal moved;
    for (const Record& each : newLines) {
        moved += each[field::kcs];
        if (each[field::kcs].isZero())
            continue;
        Record made(line.table());
        // A line of tax records has a column instead of the two accounts, and pays what the split line pays.
        if (line.has(field::sloupec)) {
            made.copy(each, {field::sloupec, field::stred, field::zakazka, field::kcs, Column<QString>{"text"}});
            made.copy(line, {field::pv, field::sparevid, field::id_evid});
        } else {
            made.copy(each, {field::md, field::d, field::stred, field::zakazka, field::kcs, Column<QString>{"text"}});
        }
        made.set(field::id_hlava, line[field::id_hlava]);
        added.push_back(std::move(made));
    }
    line.set(field::kcs, amount - moved);
    return added;
}

} // namespace kolt
