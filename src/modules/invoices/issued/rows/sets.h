#pragma once

#include "books/stock/bill_of_materials.h"
#include "invoices/issued/invoice.h"

namespace kolt {

// A set or a kit stands in one row, which carries its price, followed by a row for each component.

bool isSet(const Record& row);

/// What the stock allows of a set.
struct SetStock {
    /// How many sets can be assembled; none for a set without components.
    std::optional<Decimal> StavPj;
    /// A component takes serial numbers.
    bool lSKobsahujeSN = false;
};

/// Adds the rows of the current row's components, if it is a set. It stays the current row.
void DejDataSlozeneKarty(Invoice& invoice, const Record& card);
/// The stock of the current row's components.
SetStock DejStavSlozeneKarty(const Invoice& invoice);
/// Carries the quantity of the current row, a set, into its components.
void ZmenKusySlozeneKarty(Invoice& invoice);
/// Removes the whole set that the current row belongs to, after asking.
bool VymazSlozenouKartu(Invoice& invoice);

} // namespace kolt
