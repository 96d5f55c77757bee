#pragma once

#include "books/batch.h"
#include "books/document/edit_right.h"
#include "books/document/field_refusals.h"
#include "store/query.h"

#include <optional>

// The arithmetic of a preliminary calculation: its rows, their sums, the surcharge on services and the total in whole
// crowns by the rule of the jobs, and the repricing of calculations to the present prices of the stock cards.

namespace kolt {

class Company;

/// The price of the card for the price group: "1" to "6" their prices, anything else the stock price.
Decimal priceForGroup(const Record& card, const QString& censkup);

/// The surcharge, the rounding and the total of the calculation, from its sums and typed amounts.
void recomputeCalculation(Record& calculation);
/// The sums of the rows, then the total.
void sumCalculation(Record& calculation, const Records& material, const Records& services);

/// Each row's amount from its price and quantity, then the sums and the total, as an edit of the calculation keeps
/// them.
void computeCalculation(Record& calculation, Records& material, Records& services);

/// The highest surcharge on services, in per cent, that a calculation takes.
Decimal highestSurcharge();

/// What the save of the calculation refuses, in the words of its window: an empty number, or for a new calculation one
/// that another holds; an empty subject or date; a customer that the partner register does not hold; a surcharge that
/// its field would not take.
FieldRefusals calculationRefusals(Database& db, const Record& calculation, bool isNew);

/// A calculation as it is being saved, with its rows. Like a span it only refers to them.
struct CalculationDocument {
    Company& company;
    Record& calculation;
    Records& material;
    Records& services;
};

/// How a save writes a calculation.
struct CalculationWriting {
    /// A run that reprices the rows leaves the calculation's own fields as they are, and unchecked.
    bool checked = true;
};

/// Who may change a stored calculation: any user who may edit in the register, whatever its date.
inline const EditRules calculationEditRules = {};

/// Writes the calculation and its rows, all or nothing, within the caller's transaction if there is one; a user without
/// the right to it is refused, and so is one that its checks refuse, in their words, where it is checked. The sums and
/// the total follow the rows' amounts, which the caller has computed. When this throws, the calculation and its rows
/// are as they were.
void writeCalculation(CalculationDocument document, const SavedBy& by, CalculationWriting writing = {});

/// Deletes the stored calculation with its rows, within the caller's transaction if there is one, unless the user may
/// not delete it.
void deleteCalculation(Company& company, Id calculation, const SavedBy& by);

/// Which rows a repricing takes.
enum class CalculationRows { Both, Material, Services };

/// Reprices the rows of the calculations that the query finds from their cards for their price group, keeping a row
/// whose card is gone, and stores their sums and totals; each calculation in a transaction of its own.
BatchSummary repriceCalculations(Company& company, const Query& calculations,
                                 CalculationRows rows = CalculationRows::Both, BatchWatch watch = {});

} // namespace kolt
