#pragma once

#include "books/vat/vat_slots.h"

namespace kolt {

/// The fields in which a tax advance, and a deduction of one, keep their bases and taxes in one currency.
struct TaxAdvanceFields {
    Breakdown read(const Record& record) const { return {base.read(record), tax.read(record)}; }
    void write(Record& record, const Breakdown& breakdown) const
    {
        base.write(record, breakdown.base);
        tax.write(record, breakdown.tax);
    }

    /// Each of these fields that is nought takes its twin of `from` in the same record, as the figures of a record in
    /// the accounting currency at the rate 1 are the same in both currencies.
    void fillFrom(Record& record, const TaxAdvanceFields& from) const
    {
        for (const auto& [to, of] : {std::pair(&base, &from.base), std::pair(&tax, &from.tax)})
            for (const Slot slot : allSlots)
                if (to->has(slot) && record.has((*to)[slot]) && record[(*to)[slot]].isZero())
                    record.set((*to)[slot], record[(*of)[slot]]);
    }

    SlotFields base;
    SlotFields tax;
};

inline constexpr TaxAdvanceFields advanceInHome{
    .base = {{{"zakladosv", "zaklad0", "zaklad1", "zaklad2", "zaklad3"}}},
    .tax = {{{"", "", "dan1", "dan2", "dan3"}}},
};

inline constexpr TaxAdvanceFields advanceInCurrency{
    .base = {{{"zakladosvc", "zaklad0c", "zaklad1c", "zaklad2c", "zaklad3c"}}},
    .tax = {{{"", "", "dan1c", "dan2c", "dan3c"}}},
};

} // namespace kolt
