/*
 * Does the arithmetic of a VAT breakdown and carries it between amounts indexed by slot and the
 * named columns of a record. Each read and write goes slot by slot and passes over columns that
 * the record lacks, so the same code serves tables with different sets of columns.
 */
#include "books/vat/vat_slots.h"

#include <algorithm>
#include <numeric>

namespace kolt {

Decimal sum(const SlotAmounts& amounts)
{
    return std::accumulate(amounts.items.begin(), amounts.items.end(), Decimal());
}

Slot largestOf(const SlotAmounts& amounts)
{
    // Compares absolute values, so -500 wins over 300. On a tie the slot listed first in allSlots
    // wins, which makes it the exempt one when all amounts are zero.
    return std::ranges::max(allSlots, {}, [&](Slot slot) { return amounts[slot].abs(); });
}

Breakdown& Breakdown::operator+=(const Breakdown& other)
{
    for (const Slot slot : allSlots) {
        base[slot] += other.base[slot];
        tax[slot] += other.tax[slot];
    }
    return *this;
}

Breakdown& Breakdown::operator-=(const Breakdown& other)
{
    for (const Slot slot : allSlots) {
        base[slot] -= other.base[slot];
        tax[slot] -= other.tax[slot];
    }
    return *this;
}

Columns SlotFields::columns() const
{
    Columns columns;
    for (const Slot slot : allSlots)
        if (has(slot))
            columns.push_back((*this)[slot]);
    return columns;
}

SlotAmounts SlotFields::read(const Record& record) const
{
    SlotAmounts amounts;
    for (const Slot slot : allSlots)
        if (record.has((*this)[slot]))
            amounts[slot] = record[(*this)[slot]];
    return amounts;
}

void SlotFields::write(Record& record, const SlotAmounts& amounts) const
{
    // An amount whose column is missing is dropped, and a later read gives zero for it.
    for (const Slot slot : allSlots)
        if (record.has((*this)[slot]))
            record.set((*this)[slot], amounts[slot]);
}

void BreakdownFields::write(Record& record, const Breakdown& breakdown) const
{
    base.write(record, breakdown.base);
    tax.write(record, breakdown.tax);
}

Breakdown BreakdownFields::readCorrections(const Record& record) const
{
    return {baseCorrection.read(record), taxCorrection.read(record)};
}

void BreakdownFields::writeCorrections(Record& record, const Breakdown& corrections) const
{
    baseCorrection.write(record, corrections.base);
    taxCorrection.write(record, corrections.tax);
}

} // namespace kolt
