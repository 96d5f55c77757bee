/*
 * Answers questions about a money document or a single record of it: its currency, its total,
 * whether it pays something, and which amount columns its table has. Tables differ in their
 * columns, so fields that may be absent are read with a fallback or filtered out.
 */
#include "books/money/money_document.h"

#include "books/currency.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"

namespace kolt {

QString MoneyDocument::currency() const
{
    return isForeign() ? header[field::mena] : company[UcetniMena];
}

bool MoneyDocument::isForeign() const
{
    return !isHomeCurrency(company, valueOr(header, field::mena));
}

bool MoneyDocument::ask(const QString& question, bool preferYes, const QString& title) const
{
    return kolt::ask(answerer, question, preferYes, title);
}

bool paysDocument(const Record& record)
{
    // All three must hold: the pairing mark, the code of the paid register and the id of the paid
    // record.
    return record[field::sparovano] && !record[field::sparevid].isEmpty() && record[field::id_evid] != 0;
}

std::vector<Column<Decimal>> amountColumns(const Table& table)
{
    std::vector columns{field::kcs, field::castka, field::pcastka};
    for (const BreakdownFields* side : {&inHomeCurrency, &inDocumentCurrency}) {
        for (const Slot slot : allSlots)
            columns.push_back(side->base[slot]);
        for (const Slot slot : taxedSlots)
            columns.push_back(side->tax[slot]);
    }
    // The list above names every candidate; a column that the table lacks must go before a caller
    // reads a record by it.
    std::erase_if(columns, [&](const AnyColumn& column) { return !table.has(column); });
    return columns;
}

Decimal totalOf(const Record& record)
{
    return valueOr(record, field::castka, record[field::kcs]);
}

} // namespace kolt
