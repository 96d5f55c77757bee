#pragma once

#include "books/totals/totals.h"

namespace kolt {

class CodeReadings;

/// Where the discount on a whole document comes from.
enum class DiscountSource {
    LookUp, ///< a typed one stays; otherwise the partner's or the automatic one is found anew
    Stored, ///< the one on the header, as in a copy or a credit note
};

/// Whether the row is a component of a set, whose amount the row of the set already contains.
bool isComponentRow(const Record& row);

/// The profile that a header and the settings give, with the rates of `rateDate` and without a discount. Its payment
/// form is read afresh, or taken from `codes` where the caller's save reads them.
TotalsProfile totalsProfileOf(Company& company, const Record& header, Date rateDate, CodeReadings* codes = nullptr);

/// Writes the breakdown, the rounding and the totals of both currencies into those fields that the header has.
void applyTotals(Record& header, const Totals& totals);

/// Recomputes the header of an invoice-like document from its rows, in memory.
Totals recomputeTotals(Company& company, Record& header, const Records& rows, Date rateDate, DiscountSource discount,
                       CodeReadings* codes = nullptr);

/// Gives every row its amount for posting: after the document's discount, without VAT, in the accounting currency.
void vypkcraduct(Company& company, const Record& header, Records& rows);

namespace AppKody {

/// The totals of an issued invoice, at the rates of its taxable supply and less its deducted advances.
Totals vypfakturu(Company& company, Record& invoice, const Records& rows,
                  DiscountSource discount = DiscountSource::LookUp);

} // namespace AppKody
} // namespace kolt
