#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The loaders of the run in their declared order: code lists, partners, jobs, documents.
std::vector<Loader> loaders();

/// The predecessor's tables that the run reads.
QStringList sourceTables();

} // namespace kolt::predecessor
