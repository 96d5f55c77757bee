#pragma once

#include "books/money/money_direction.h"
#include "ui/field.h"

namespace kolt {

class Company;

/// The groups that a kind of this edition may have, as a list to choose from.
Options kindGroups(const Company& company);
/// The same for a number series. A "." in a code stands for any character.
Options seriesGroups(const Company& company);

bool isAmong(const QString& group, const QStringList& groups);

/// Whether a kind of the group has to name a number series.
bool needsSeries(const QString& group);
/// Whether a kind of the group carries a column in tax records.
bool jenastaveni(const QString& group);
/// Whether it may take the columns of the document that it pays instead.
bool paysDocuments(const QString& group);
/// The direction of the group: "P" income, "V" expense, and nothing where the column decides.
MoneyDirection jeprijem(const QString& group);

} // namespace kolt
