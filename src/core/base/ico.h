#pragma once

#include <QString>

namespace kolt {

/// An IČO (the registration number of a business) with its leading zeros; empty unless it is one to eight digits.
QString fullIco(const QString& ico);
/// The same, but throws Refusal for a text that is no IČO.
QString requireIco(const QString& ico);

/// Whether the IČO is formally valid: its last digit checks the others.
bool check_ico(const QString& ico);

} // namespace kolt
