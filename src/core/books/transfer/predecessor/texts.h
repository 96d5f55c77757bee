#pragma once

#include "books/transfer/predecessor/importers.h"

namespace kolt {
class Database;
}

namespace kolt::predecessor {

/// The header and footer texts of documents that the configuration holds, each set of lines as one record of the
/// company's texts in place of the one it had; an empty set leaves the company's.
void writeDocumentTexts(const MappingSource& source, Database& db);

} // namespace kolt::predecessor
