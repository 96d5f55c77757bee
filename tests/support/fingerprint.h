#pragma once

#include "store/database.h"

#include <QByteArray>
#include <QStringList>

#include <map>

namespace kolt {

/// A digest of each table of a company, of every field of every record, by the table's name: what a run that must
/// leave the company as it was may be held to.
using Fingerprint = std::map<QString, QByteArray>;

Fingerprint fingerprint(Database& db);

/// The tables whose digest differs.
QStringList changedTables(const Fingerprint& before, const Fingerprint& after);

} // namespace kolt
