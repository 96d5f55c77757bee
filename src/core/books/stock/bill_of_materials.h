#pragma once

#include "store/record.h"

#include <utility>
#include <vector>

namespace kolt {

class Database;

/// The cards of a set's or a kit's bill of materials in a warehouse, each with its quantity in one piece. A line
/// whose card that warehouse lacks gives nothing.
std::vector<std::pair<Record, Decimal>> billOfMaterials(Database& db, const Record& card, const QString& warehouse);

} // namespace kolt
