#pragma once

#include <QString>

namespace kolt {

/// Whether the insolvency register holds a current record of the IČO. A failed query throws Error.
bool hasInsolvencyRecord(const QString& address, const QString& ico);

} // namespace kolt
