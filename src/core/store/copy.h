#pragma once

#include "base/progress.h"
#include "store/database.h"

namespace kolt {

/// Copies every table and id counter into an empty database, and reads both again to check that they are equal.
/// The caller holds the company lock of the source. On any failure the target stays empty.
void copyDatabase(Database& source, Database& target, const Progress& progress = {});

} // namespace kolt
