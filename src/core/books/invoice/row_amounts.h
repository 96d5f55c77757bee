#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// The value of a row that was set, and that its other prices and amounts follow.
enum class PriceSource {
    Pocet,    ///< the quantity
    CenaPJ,   ///< the unit price before the discount
    CenaPJS,  ///< the unit price after it
    Sleva,    ///< the percentage
    Cenarad,  ///< the row's amount
    Prepocet, ///< none: the amounts are derived again from the present prices
};

/// Brings the prices and amounts of a row into line with the one that was set.
void DejCenuPJS(Record& row, PriceSource source, bool ofTextInvoice = false);

/// Numbers the rows in their order.
void dejPoradiRadku(Records& rows);

} // namespace kolt
