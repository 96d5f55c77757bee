#pragma once

#include "store/record.h"

// The checks of a save, kept apart from its window: the window shows each failed one and sends the user to its field,
// and a transfer import refuses a package in their words.

namespace kolt {

/// A check of a save that failed: the field that it sends the user to, and what it tells him.
struct FieldRefusal {
    AnyColumn field;
    QString text;
};
using FieldRefusals = std::vector<FieldRefusal>;

QStringList textsOf(const FieldRefusals& refusals);
/// Adds the check's field and text where it failed.
void refuseIf(FieldRefusals& refusals, bool failed, const AnyColumn& field, const QString& text);

} // namespace kolt
