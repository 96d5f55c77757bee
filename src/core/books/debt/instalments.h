#pragma once

#include "books/vat/vat_slots.h"

namespace kolt {

/// What the dated amounts of a recurring card add up to.
struct InstalmentSums {
    bool operator==(const InstalmentSums&) const = default;

    Breakdown vat;   ///< bases and taxes by rate
    Decimal splatka; ///< the instalments, bases and taxes
    Decimal zaloha;  ///< their parts that settle the advance
    Decimal kuhrade; ///< and the parts to pay
};

/// The sums of the rows of a calendar or of instalments as they stand, typed and not yet saved ones among them.
InstalmentSums sumOfInstalments(const Records& rows);

} // namespace kolt
