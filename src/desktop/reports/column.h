#pragma once

#include "store/declare.h"
#include "store/filter.h"
#include "store/record.h"

#include <functional>

namespace kolt {

/// A column of a print or an export. A stored one takes its caption, width, alignment and scale from its table:
///
///     {Poklad::doklad, {"Firma", Poklad::kdo}, summed(Poklad::kcs),
///      summed({"Zbývá", types::Money, Poh1::kcs - Poh1::zaplkcs}),
///      {"Stav", types::Name(12), [](const Record& invoice) { return stateOf(invoice); }}}
struct ReportColumn {
    ReportColumn(const AnyColumn& stored) : stored(stored) {}
    ReportColumn(QString caption, const AnyColumn& stored) : caption(std::move(caption)), stored(stored) {}
    /// Computed by the database, so only for a source that is a query. It may use joined tables and sums of groups.
    ReportColumn(QString caption, Shape shape, Term term)
        : caption(std::move(caption)), shape(shape), term(std::move(term))
    {}
    /// Computed from the record.
    template <std::invocable<const Record&> Function>
    ReportColumn(QString caption, Shape shape, Function compute)
        : caption(std::move(caption)), shape(shape), compute(std::move(compute))
    {}
    /// For a source of ready values: such columns take them in their order, those of the groups first.
    ReportColumn(QString caption, Shape shape) : caption(std::move(caption)), shape(shape) {}

    std::optional<QString> caption;
    std::optional<Shape> shape;
    std::optional<AnyColumn> stored;
    std::optional<Term> term;
    std::function<Value(const Record&)> compute;

    // Set by the functions below.
    /// The column's name in a spreadsheet, where it is not the caption.
    std::optional<QString> sheetName;
    int characters = 0;
    bool isSummed = false;
    bool hidesZero = false;
    std::function<Decimal(const Value& groupKey)> opening;
    bool restartsWithGroup = false;
};

using ReportColumns = std::vector<ReportColumn>;

/// What a stored column, or one computed from the record, holds for the record.
Value valueOf(const ReportColumn& column, const Record& record);

/// The column is added up in subtotals and in the total.
ReportColumn summed(ReportColumn column);
/// A spreadsheet names the column so, whatever its caption in print.
ReportColumn namedInSheet(QString name, ReportColumn column);
/// A zero is printed as an empty cell.
ReportColumn blankIfZero(ReportColumn column);
/// The column wants room for this many characters, or digits; longer texts wrap, longer numbers get smaller.
ReportColumn sized(int characters, ReportColumn column);
/// The column gives each line's change and shows the balance after it. The list starts with a line of the opening.
ReportColumn runningBalance(ReportColumn change, Decimal opening = {});
/// The same, starting anew with each outermost group, from the opening balance of that group's key.
ReportColumn runningBalance(ReportColumn change, std::function<Decimal(const Value& groupKey)> opening);

} // namespace kolt
