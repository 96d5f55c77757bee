#pragma once

#include "books/fields.h"

namespace kolt {

class Company;

enum class Numbering {
    /// The number that would come next. Nothing changes, and when there is none the result is empty.
    Provisional,
    /// Takes the number, within the caller's transaction. When there is none, a Refusal says why.
    Final,
};

/// The next number of a series that does not yet stand in `field` of `table`.
QString numberFromSeries(Company& company, const QString& cisrada, const Table& table, const Column<QString>& field,
                         Numbering numbering);

/// Whether the counter of the series has passed this number.
bool seriesHasGiven(const Record& series, const QString& number);

/// The document kinds that serve a branch. Without a branch given, a company that keeps no branches uses the kinds of
/// none, and one that does uses them all.
Filter kindsOfBranch(const Company& company, std::optional<int> branch = std::nullopt);

namespace AppKody {

/// The next number for a document, from the series of its kind. A cash document whose kind has none takes the
/// series of its cash register.
QString DejDoklad(Company& company, const Record& document, Numbering numbering,
                  const Column<QString>& field = field::doklad);

/// The next number for a kind; "IC" stands for the series of customer numbers.
QString DejDoklad(Company& company, const QString& druh, const Table& table, const Column<QString>& field,
                  Numbering numbering);

} // namespace AppKody
} // namespace kolt
