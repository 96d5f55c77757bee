#pragma once

#include "books/transfer/predecessor/importers.h"

namespace kolt {
class Company;
class Database;
} // namespace kolt

namespace kolt::predecessor {

/// The header and footer texts of documents that the configuration holds, each set of lines as one record of the
/// company's texts in place of the one it had, a blank set too: the importer copies what it finds. A set with a line
/// that cannot be read keeps the company's text; each such line is told, as the closing list tells it.
QStringList writeDocumentTexts(const Importer& importer, const MappingSource& source, Database& db);

/// The whole mapping of the configuration into the company: its texts of documents and its settings' working copy.
HandedOn mapConfiguration(const Importer& importer, const MappingSource& source, Company& company);

} // namespace kolt::predecessor
